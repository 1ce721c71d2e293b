// The story starters of the craft store: which are built, the records of the part-by-part ones,
// their files, and telling the world's story starters to show them.
#include <utility>

#include "crafting/store/CraftRecordArrays.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/Storystarter.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace {

using StorystarterName = WorldManager::StorystarterName;

// Follows the story starter's name to form the key of its built flag. Loading only asks whether
// the key exists and does not look at the value stored under it.
constexpr const char* kCrafted = "isCrafted";

std::string FileOf(StorystarterName type) { return engine::EnumString(type) + "Storystarter"; }

}  // namespace

void CraftsManager::ChangeBirdhouse(CraftInfoPtr newBirdhouse) {
    HandOverStorystarter(StorystarterName::Birdhouse, std::move(newBirdhouse));
}

void CraftsManager::ChangeMicrophone(CraftInfoPtr newMicrophone) {
    HandOverStorystarter(StorystarterName::Microphone, std::move(newMicrophone));
}

void CraftsManager::ChangeBallon(CraftInfoPtr newBallon) {
    HandOverStorystarter(StorystarterName::Balloon, std::move(newBallon));
}

void CraftsManager::ChangeSandSculpture(CraftInfoPtr newSandSculpture) {
    HandOverStorystarter(StorystarterName::SandSculpture, std::move(newSandSculpture));
}

void CraftsManager::MakeJumpPillow() { MakeStorystarter(StorystarterName::JumpPillow); }

void CraftsManager::MakeBath() { MakeStorystarter(StorystarterName::Bath); }

void CraftsManager::MakeSeedMachine() { MakeStorystarter(StorystarterName::SeedMachine); }

// The type must be one of the four that RecordOf has a slot for, because the slot is written
// through without a test. The store shares the record with the caller, so setting isSpawned here
// shows in the caller's copy of the pointer too.
void CraftsManager::HandOverStorystarter(StorystarterName type, CraftInfoPtr record) {
    if (!record) {
        engine::Log::Error("No record given for the " + engine::EnumString(type) + " story starter");
        // A null record leaves the earlier record, the built flag and the file as they were.
        return;
    }
    *RecordOf(type) = record;
    isStorystarterCrafted_[engine::EnumIndex(type)] = true;
    record->isSpawned = true;
    SaveStorystarter(type, record.get());
}

// For the kinds without a record: the built flag is all there is to keep, and the null record
// tells SaveStorystarter to write just that.
void CraftsManager::MakeStorystarter(StorystarterName type) {
    isStorystarterCrafted_[engine::EnumIndex(type)] = true;
    SaveStorystarter(type, nullptr);
}

// std::as_const picks the const overload; without it this function would call itself without end.
// Casting the const away is allowed because the store is not const here.
CraftInfoPtr* CraftsManager::RecordOf(StorystarterName type) {
    return const_cast<CraftInfoPtr*>(std::as_const(*this).RecordOf(type));
}

// The one place that says which kinds are built part by part. Null means the kind has no record,
// and LoadStoryStarter relies on that to skip reading one.
const CraftInfoPtr* CraftsManager::RecordOf(StorystarterName type) const {
    switch (type) {
        case StorystarterName::Birdhouse: return &birdHouse;
        case StorystarterName::Microphone: return &microphone;
        case StorystarterName::Balloon: return &balloon;
        case StorystarterName::SandSculpture: return &sandSculpture;
        default: return nullptr;
    }
}

// Null has two meanings for the caller: a kind that has no record, which is logged, or one that is
// not built yet, which is not.
CraftInfoPtr CraftsManager::GetStoryStarter(StorystarterName type) const {
    const CraftInfoPtr* record = RecordOf(type);
    if (!record) {
        engine::Log::Error("Story starter name is not existing");
        return nullptr;
    }
    return IsStorystarterCrafted(type) ? *record : nullptr;
}

void CraftsManager::SaveStorystarter(StorystarterName type, const CraftInfo* storystarterInfo) {
    const std::string name = engine::EnumString(type);
    const std::string file = FileOf(type);
    if (storystarterInfo) {
        // A part-by-part story starter's file holds its record alone, so it is written whole: an
        // array the new record lacks must not stay from the one before.
        saves().Delete(file, cacheFile);
        CraftRecordArrays::Write(saves(), file, name, *storystarterInfo, cacheFile);
    }
    // The flag shares the file with the record, so it has to be written after the delete above,
    // which would otherwise take it away.
    saves().Write(name + kCrafted, true, file, cacheFile);
    isStoryStarterCached = true;
}

void CraftsManager::LoadStoryStarters() {
    for (StorystarterName type : {StorystarterName::Birdhouse, StorystarterName::Microphone, StorystarterName::Balloon,
                                  StorystarterName::JumpPillow, StorystarterName::SeedMachine, StorystarterName::Bath,
                                  StorystarterName::SandSculpture})
        LoadStoryStarter(type);
}

void CraftsManager::LoadStoryStarter(StorystarterName type) {
    const std::string name = engine::EnumString(type);
    const std::string file = FileOf(type);
    // Without the key nothing is touched: slot and flag keep the values they had before the load.
    if (!saves().KeyExists(name + kCrafted, file, engine::SaveSettings::Device())) return;
    CraftInfoPtr* slot = RecordOf(type);
    bool isSound = true;
    if (slot) {
        // A record of its own, so no earlier holder of the old one sees it change.
        auto record = std::make_shared<CraftInfo>();
        // A damaged array does not stop the load. The record still goes into its slot and is
        // shown, and the file is stored again at the end.
        isSound = CraftRecordArrays::Read(saves(), file, name, *record);
        *slot = std::move(record);
    }
    // Set before ShowBuilt, because a story starter may ask the store whether it is built while it
    // is being shown, as BathStarter does.
    isStorystarterCrafted_[engine::EnumIndex(type)] = true;
    // The world's seed machine shows itself when the world starts; a waiting seed is the seed load's.
    if (type != StorystarterName::SeedMachine) ShowBuilt(type, true, false);
    // isSound can only be false when there is a slot, so the callback may read through it.
    if (!isSound)
        StoreDamagedFileAnew(file, "an array of its record has the wrong type and reads as absent",
                             [&] { SaveStorystarter(type, slot->get()); });
}

// The world's list is indexed by the same enumeration index as the built flags. A missing story
// starter only skips the showing; the craft stays built in the store.
void CraftsManager::ShowBuilt(StorystarterName type, bool isAtLoadTime, bool isNewCraft) {
    Storystarter* starter = worldStorystarters[engine::EnumIndex(type)].Get();
    if (!starter) {
        engine::Log::Warning("The " + engine::EnumString(type) +
                             " story starter is built, but the world has none to show it");
        return;
    }
    starter->SetSpecificStorystarter(isAtLoadTime, isNewCraft);
}

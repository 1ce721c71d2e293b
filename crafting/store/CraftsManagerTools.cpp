// The tool crafts of the craft store: their records and objects, numbers, file and sprites.
#include <algorithm>

#include "core/objects/MovableObject.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/store/PooledCopy.h"
#include "crafting/store/ToolCraftFile.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace {

using ToolName = WorldManager::ToolName;

// An instrument's pool is named after its type ("stringsInstrument"); every other kind's after the kind.
std::string PoolName(ToolName kind, const CraftInfo& record) {
    // The record matters for instruments alone. One that is not an InstrumentInfo is treated as
    // horns, so a pool name always comes out.
    if (kind != ToolName::Instrument) return engine::EnumString(kind);
    const auto* instrument = dynamic_cast<const InstrumentInfo*>(&record);
    const WorldManager::InstrumentType type = instrument ? instrument->type : WorldManager::InstrumentType::horns;
    return engine::EnumString(type) + engine::EnumString(kind);
}

// The member pointers let one search serve both the tool lists and the story starter lists. A row
// of the right kind that lacks the sprite does not end the search: later rows of that kind are
// tried too, and the first match wins.
template <class Row, class Kind>
engine::SpritePtr FindCraftSprite(const std::vector<Row>& rows, Kind Row::*rowKind,
                                  std::vector<engine::SpritePtr> Row::*rowSprites, Kind kind,
                                  const std::string& spriteName) {
    for (const Row& row : rows) {
        if (row.*rowKind != kind) continue;
        for (const engine::SpritePtr& sprite : row.*rowSprites)
            if (sprite && sprite->name == spriteName) return sprite;
    }
    engine::Log::Error("No sprite with given name found in tool: " + engine::EnumString(kind));
    return nullptr;
}

}  // namespace

// Records are appended in file order, so their positions match the numbers in the file only if the
// kind's lists are empty beforehand. Loading through AddTool with isLoading set keeps each step
// from writing the file.
void CraftsManager::LoadCraft(ToolName toolName) {
    const ToolCraftFile file(toolName);
    std::optional<ToolCraftFile::Loaded> loaded = file.Read(saves());
    if (!loaded) return;
    for (CraftInfoPtr& record : loaded->records) AddTool(std::move(record), toolName, true);
    // Must wait until the loop is done: SaveCraft writes the whole list, so an earlier call would
    // store only the records added so far.
    if (!loaded->damage.empty()) StoreDamagedFileAnew(file.name(), loaded->damage, [&] { SaveCraft(toolName); });
}

// Each call adds one entry to the record list and one to the object list, so the same index means
// the same craft in both. RemoveTool and the numbering depend on this.
void CraftsManager::AddTool(CraftInfoPtr newTool, ToolName toolName, bool isLoading) {
    if (!newTool) {
        engine::Log::Error("No craft record given to add to " + engine::EnumString(toolName));
        return;
    }
    allToolCraftsInfo_[engine::EnumIndex(toolName)].push_back(newTool);
    AddToolCrafts(toolName, newTool, isLoading);
    // Saved after the object is set up, so changes made to the record on the way are stored with
    // it.
    if (!isLoading) SaveCraft(toolName);
}

void CraftsManager::AddToolCrafts(ToolName toolName, const CraftInfoPtr& newCraft, bool isAtLoadTime) {
    const std::string kind = engine::EnumString(toolName);
    MovableObject* placed = nullptr;
    // Counts objects, not records. With a limit of 3, two objects and one empty place count as 2,
    // so another copy is still taken.
    if (CountCraftedTools(toolName) >= maxNumberOfCraftedTools) {
        engine::Log::Error("There should not be more then " + std::to_string(maxNumberOfCraftedTools) + kind);
    } else {
        placed = TakePooledCopy<MovableObject>(PoolName(toolName, *newCraft));
        if (!placed) engine::Log::Error("Failed to get new instance of Craft " + kind);
    }
    // A record without an object keeps its place, so every object's number stays its record's position.
    auto& objects = allCraftedTools_[engine::EnumIndex(toolName)];
    objects.emplace_back(placed);
    // Without an object there is nothing to number or spawn, but the record stays in the store and
    // AddTool still saves it.
    if (!placed) return;
    placed->object().SetActive(true);
    ToolCraftSpawner* spawner = FirstSpawner(toolName);
    // When loading, the objects get their numbers first, then the new one loads its state, then
    // the spawner takes it. The numbers are set directly rather than through RenumberTools, which
    // would also mark every object for rebuilding at the flush.
    if (isAtLoadTime) {
        for (std::size_t number = 0; number < objects.size(); ++number)
            if (objects[number]) objects[number]->SetCraftID(static_cast<int>(number), true);
        // The spawner finds the taken spawn point by where the object stands, so it reads that first.
        placed->LoadSavedState();
        if (spawner) spawner->LoadCraftFromInfo(placed, newCraft, nullptr);
        return;
    }
    if (spawner) spawner->Spawn(placed, newCraft, false);
    RenumberTools(toolName);
}

// A kind without records gives no value instead of an empty list. The list is a copy, but its
// pointers lead to the store's own records, so a change to a record reaches the store.
std::optional<std::vector<CraftInfoPtr>> CraftsManager::GetTool(ToolName toolName) const {
    const auto& records = allToolCraftsInfo_[engine::EnumIndex(toolName)];
    if (records.empty()) return std::nullopt;
    return records;
}

// Finds the record by pointer, not by content: another record with equal values does not match.
void CraftsManager::RemoveTool(const CraftInfoPtr& tool, ToolName toolName) {
    auto& records = allToolCraftsInfo_[engine::EnumIndex(toolName)];
    const auto found = std::find(records.begin(), records.end(), tool);
    if (!tool || found == records.end()) {
        engine::Log::Warning("The craft store holds no such " + engine::EnumString(toolName) +
                             " craft; nothing is removed");
        return;
    }
    auto& objects = allCraftedTools_[engine::EnumIndex(toolName)];
    // Taken before the erase, which makes the iterator invalid. The same position then serves for
    // the object list.
    const auto position = found - records.begin();
    MovableObject* removed = objects[static_cast<std::size_t>(position)].Get();
    records.erase(found);
    objects.erase(objects.begin() + position);
    // The place may be empty if no copy was to be had; the record is removed all the same.
    if (removed) RemoveToolCrafts(*removed);
    // Erasing closes the gap: with crafts 0, 1 and 2, removing 1 turns 2 into 1. The objects need
    // their new numbers, and the file must be rewritten because its keys carry them.
    RenumberTools(toolName);
    SaveCraft(toolName);
}

// The object has already left the store's list when RemoveTool calls this, so the renumbering that
// follows does not touch it. It leaves the world and drops its cached state before the pool gets
// it back.
void CraftsManager::RemoveToolCrafts(MovableObject& craftToRemove) {
    craftToRemove.RemoveFromTheWorld();
    craftToRemove.ForgetCachedState();
    ReturnPooledCopy(craftToRemove.object());
    RebuildAtFlush(craftToRemove);
}

void CraftsManager::RenumberTools(ToolName toolName) {
    const auto& objects = allCraftedTools_[engine::EnumIndex(toolName)];
    // Empty places are skipped but still use up a number: objects at positions 0 and 2 are
    // numbered 0 and 2, in step with their records.
    for (std::size_t number = 0; number < objects.size(); ++number) {
        MovableObject* craft = objects[number].Get();
        if (!craft) continue;
        craft->SetCraftID(static_cast<int>(number), false);
        RebuildAtFlush(*craft);
    }
}

// Rewritten whole in memory; the device keeps its file until the flush replaces it, so a run that
// ends before the flush still finds the last stored file complete.
void CraftsManager::SaveCraft(ToolName toolName) {
    const ToolCraftFile file(toolName);
    // Writing over the old keys would not be enough: after a removal, those of the highest number,
    // or an array a record no longer has, would stay behind.
    saves().Delete(file.name(), cacheFile);
    file.Write(saves(), allToolCraftsInfo_[engine::EnumIndex(toolName)], cacheFile);
    isToolCached = true;
}

int CraftsManager::CountCraftedTools(ToolName toolName) const {
    const auto& objects = allCraftedTools_[engine::EnumIndex(toolName)];
    return static_cast<int>(std::count_if(objects.begin(), objects.end(), [](const auto& craft) { return bool(craft); }));
}

// The first match in list order wins. With none, AddToolCrafts still keeps the object, active and
// numbered, but no spawner handles it.
ToolCraftSpawner* CraftsManager::FirstSpawner(ToolName toolName) const {
    for (const engine::Ref<ToolCraftSpawner>& spawner : toolSpawners)
        if (spawner && spawner->tool() == toolName) return spawner.Get();
    return nullptr;
}

// Empty places are left out, so an index into this list is not always the craft number.
std::vector<MovableObject*> CraftsManager::PlacedTools(ToolName toolName) const {
    std::vector<MovableObject*> placed;
    for (const engine::Ref<MovableObject>& craft : allCraftedTools_[engine::EnumIndex(toolName)])
        if (craft) placed.push_back(craft.Get());
    return placed;
}

engine::SpritePtr CraftsManager::GetCraftSpriteByName(ToolName toolName, const std::string& spriteName) const {
    return FindCraftSprite(craftToolsSprites, &ToolsSpriteList::tool, &ToolsSpriteList::toolSprites, toolName,
                           spriteName);
}

engine::SpritePtr CraftsManager::GetCraftSpriteByName(WorldManager::StorystarterName storystarterName,
                                                      const std::string& spriteName) const {
    return FindCraftSprite(craftStorystartersSprites, &StorystartersSpriteList::storystarter,
                           &StorystartersSpriteList::storyrstarterSprites, storystarterName, spriteName);
}

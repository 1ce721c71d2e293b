// The produce of the craft store: hybrid seeds taken out of the seed machine, picked fruit and
// harvested vegetables. Each kind is a list of pooled objects numbered by position, capped at ten,
// of which only the length is saved; the objects save their own place under their number.
#include <algorithm>

#include "crafting/store/CraftsManager.h"
#include "crafting/store/PooledCopy.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/HybridSeed.h"
#include "objects/garden/Vegetable.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

// What sets one produce kind apart.
template <class T>
struct ProduceRules {
    // A pointer to the numbering method, since each class names its own differently. The flag is
    // true while loading and false when a list is renumbered.
    void (T::*setID)(int newID, bool isAtStart);
    // The longest a list may get before a take tries to evict a member.
    int cap;
    // Seeds are switched on after their load, fruit and vegetables before it.
    bool activateBeforeLoad;
    const char* emptyPoolError;
    const char* evictionLog;
    const char* noneFreeError;
    const char* what;
};

namespace {

using StorystarterName = WorldManager::StorystarterName;

// The values are matched to the fields of ProduceRules by position, so both must change together.
const ProduceRules<HybridSeed> kSeedRules{
    &HybridSeed::SetSeedID, CraftsManager::maxNumberOfSeedCrafts, false, "Failed to get new instance of Hybrid Seed",
    "REMOVING HSEED WITH INDEX ", "THIS SHOULD NOT HAPPEN, there should always be free seed to remove", "hybrid seed"};
const ProduceRules<Fruit> kFruitRules{
    &Fruit::SetFruitID, CraftsManager::maxNumberOfFruitCrafts, true, "Failed to get new instance of Fruit",
    "REMOVING FRUIT WITH INDEX ", "THIS SHOULD NOT HAPPEN, there should always be free fruit to remove", "fruit"};
const ProduceRules<Vegetable> kVegetableRules{
    &Vegetable::SetVegeID, CraftsManager::maxNumberOfVegetableCrafts, true, "Failed to get new instance of Vegetable",
    "REMOVING VEGE WITH INDEX ", "THIS SHOULD NOT HAPPEN, there should always be free vege to remove", "vegetable"};

constexpr const char* kSeedPool = "seed";
// These three keys lie together in the seed machine's story-starter file. Their spelling is part
// of the save format: under a changed key an existing save would read as no seeds, or as none
// waiting.
constexpr const char* kSeedCount = "SeedMachineseedCount";
constexpr const char* kSeedType = "SeedMachineseedType";
constexpr const char* kSeedWaiting = "SeedMachineseedTypeisSeedCrafted";

engine::SaveSettings Device() { return engine::SaveSettings::Device(); }

// Must give the same name that LoadCachedState and SaveState build for the seed machine, or the
// writes made here would not be the ones the flush stores.
std::string SeedMachineFile() { return engine::EnumString(StorystarterName::SeedMachine) + "Storystarter"; }

// Walks the list by position and evicts the first member that may leave, never the one just taken
// nor one a finger holds; true when one left.
template <class T>
bool EvictOne(const std::vector<engine::Ref<T>>& list, const T& taken, const ProduceRules<T>& rules) {
    for (std::size_t position = 0; position < list.size(); ++position) {
        T* member = list[position].Get();
        if (!member || member == &taken || member->IsTouched()) continue;
        // A member that leaves is taken out of this very list while the walk is still on, so the
        // walk has to end at once. A refusal moves on to the next younger one. The logged position
        // is the one held before the renumbering.
        if (member->TryRemovingFromWorld()) {
            engine::Log::Editor(rules.evictionLog + std::to_string(position));
            return true;
        }
    }
    return false;
}

Seed::Type SeedTypeFrom(int saved) {
    // The range is checked before the cast, so a negative number or one equal to the count of
    // kinds falls through to the warning and waits as RedRoot.
    if (saved >= 0 && saved < static_cast<int>(engine::EnumCount<Seed::Type>())) return static_cast<Seed::Type>(saved);
    engine::Log::Warning("The seed machine's saved seed kind " + std::to_string(saved) + " is no seed kind; it waits as " +
                         engine::EnumString(Seed::Type::RedRoot));
    return Seed::Type::RedRoot;
}

}  // namespace

void CraftsManager::MakeSeed(Seed::Type seedType) {
    seed = seedType;
    isSeedCrafted_ = true;
    const std::string file = SeedMachineFile();
    // The kind is saved as its number in the enum, so reordering Seed::Type would change what
    // existing saves mean.
    saves().Write(kSeedType, static_cast<int>(seedType), file, cacheFile);
    saves().Write(kSeedWaiting, true, file, cacheFile);
    isSeedCached = true;
}

HybridSeed* CraftsManager::AddSeedToCrafts() {
    HybridSeed* made = TakePooledCopy<HybridSeed>(kSeedPool);
    // Null is still returned after the error, so the caller has to check for it.
    if (!made) engine::Log::Error(kSeedRules.emptyPoolError);
    return made;
}

void CraftsManager::TakeSeed(HybridSeed& newSeed) {
    // Only the flag is lowered; seed keeps its last kind, which says something only while
    // isSeedCrafted_ is true.
    isSeedCrafted_ = false;
    // The changed flag is not raised here because TakeProduce does it, either itself or through
    // the RemoveProduce that an eviction runs.
    saves().Write(kSeedWaiting, false, SeedMachineFile(), cacheFile);
    TakeProduce(hybridSeeds_, newSeed, kSeedRules, {SeedMachineFile(), kSeedCount}, isSeedCached);
}

void CraftsManager::RemoveSeed(HybridSeed& seedToRemove) {
    RemoveProduce(hybridSeeds_, seedToRemove, kSeedRules, {SeedMachineFile(), kSeedCount}, isSeedCached);
}

Fruit* CraftsManager::AddFruitToCrafts(FruitTree::Type typeOfFruit) {
    Fruit* grown = TakePooledCopy<Fruit>(engine::EnumString(typeOfFruit));
    if (!grown) engine::Log::Error(kFruitRules.emptyPoolError);
    return grown;
}

void CraftsManager::TakeFruit(Fruit& fruit) {
    // A kind named X keeps its length under the key XCount in the file X. LoadFruits builds the
    // same pair when reading.
    const std::string kind = engine::EnumString(fruit.fruitType);
    TakeProduce(fruits_[engine::EnumIndex(fruit.fruitType)], fruit, kFruitRules, {kind, kind + "Count"}, isFruitCached);
}

void CraftsManager::RemoveFruit(Fruit& fruit) {
    const std::string kind = engine::EnumString(fruit.fruitType);
    RemoveProduce(fruits_[engine::EnumIndex(fruit.fruitType)], fruit, kFruitRules, {kind, kind + "Count"},
                  isFruitCached);
}

Vegetable* CraftsManager::GetVegetable(Seed::Type typeOfVege) {
    Vegetable* grown = TakePooledCopy<Vegetable>(engine::EnumString(typeOfVege));
    if (!grown) engine::Log::Error(kVegetableRules.emptyPoolError);
    return grown;
}

void CraftsManager::TakeVegetable(Vegetable& vege) {
    // A vegetable's kind is a Seed::Type, so its list, pool and count file all go by the seed
    // kinds.
    const std::string kind = engine::EnumString(vege.vegeType);
    TakeProduce(vegetables_[engine::EnumIndex(vege.vegeType)], vege, kVegetableRules, {kind, kind + "Count"},
                isVegeCached);
}

void CraftsManager::RemoveVege(Vegetable& vege) {
    const std::string kind = engine::EnumString(vege.vegeType);
    RemoveProduce(vegetables_[engine::EnumIndex(vege.vegeType)], vege, kVegetableRules, {kind, kind + "Count"},
                  isVegeCached);
}

void CraftsManager::LoadSeed() {
    const std::string file = SeedMachineFile();
    // Read from the device, because the in-memory copies are renewed only after all loads. A
    // missing count reads as 0 and places nothing.
    LoadProduce(hybridSeeds_, kSeedPool, saves().Read(kSeedCount, file, 0, Device()), kSeedRules);
    isSeedCrafted_ = saves().Read(kSeedWaiting, file, false, Device());
    if (!isSeedCrafted_) return;
    // Read only when a seed waits, and settled before the machine is shown.
    seed = SeedTypeFrom(saves().Read(kSeedType, file, 0, Device()));
    ShowBuilt(StorystarterName::SeedMachine, false, false);
}

void CraftsManager::LoadFruits() {
    for (std::size_t type = 0; type < fruits_.size(); ++type) {
        const std::string kind(engine::EnumTraits<FruitTree::Type>::names[type]);
        // LoadProduce appends, so members of an earlier world must go first or the new ones would
        // not sit at the positions they are numbered by.
        fruits_[type].clear();
        LoadProduce(fruits_[type], kind, saves().Read(kind + "Count", kind, 0, Device()), kFruitRules);
    }
}

void CraftsManager::LoadVegetables() {
    for (std::size_t type = 0; type < vegetables_.size(); ++type) {
        const std::string kind(engine::EnumTraits<Seed::Type>::names[type]);
        vegetables_[type].clear();
        LoadProduce(vegetables_[type], kind, saves().Read(kind + "Count", kind, 0, Device()), kVegetableRules);
    }
}

// A pool that runs dry ends the kind's load; its count file stays as it is.
template <class T>
void CraftsManager::LoadProduce(std::vector<engine::Ref<T>>& list, const std::string& pool, int count,
                                const ProduceRules<T>& rules) {
    // With a saved count of 7 and a pool that serves 5, numbers 0 to 4 are placed, the error is
    // logged and the load of this kind ends. A count of zero or less places nothing.
    for (int number = 0; number < count; ++number) {
        T* member = TakePooledCopy<T>(pool);
        if (!member) {
            engine::Log::Error(rules.emptyPoolError);
            return;
        }
        list.emplace_back(member);
        if (rules.activateBeforeLoad) member->object().SetActive(true);
        (member->*rules.setID)(number, true);
        // Has to follow the numbering, since a member's state is saved under its number.
        member->LoadSavedState();
        if (!rules.activateBeforeLoad) member->object().SetActive(true);
    }
}

template <class T>
void CraftsManager::TakeProduce(std::vector<engine::Ref<T>>& list, T& taken, const ProduceRules<T>& rules,
                                const CountKey& count, bool& isCached) {
    list.emplace_back(&taken);
    // The new member is already listed when the cap is checked. With a cap of 10, the eleventh
    // take makes the length 11; if the member at position 0 is held and the one at 1 leaves, the
    // other ten become 0 to 9 and the new one is 9.
    if (static_cast<int>(list.size()) > rules.cap) {
        // The member that leaves goes through RemoveProduce, which renumbers and saves the count.
        if (EvictOne(list, taken, rules)) return;
        engine::Log::Error(rules.noneFreeError);
    }
    // Reached within the cap, or when no member could leave. In that case the new one is kept all
    // the same, and the list is numbered and counted at its full length.
    RenumberProduce(list, rules);
    saves().Write(count.key, static_cast<int>(list.size()), count.file, cacheFile);
    isCached = true;
}

template <class T>
void CraftsManager::RemoveProduce(std::vector<engine::Ref<T>>& list, T& member, const ProduceRules<T>& rules,
                                  const CountKey& count, bool& isCached) {
    // Found by address, not by number. An object that is not listed returns below before its state
    // or the pool is touched.
    const auto found = std::find_if(list.begin(), list.end(), [&member](const auto& listed) { return listed.Get() == &member; });
    if (found == list.end()) {
        engine::Log::Warning(std::string("The craft store does not list this ") + rules.what + "; nothing is removed");
        return;
    }
    // Taking out position 2 of five leaves four: the former 3 and 4 become 2 and 3, and 4 is saved
    // as the length.
    list.erase(found);
    member.ForgetCachedState();
    ReturnPooledCopy(member.object());
    // The member's name is still read after its return to the pool. Its file must be marked here,
    // because RenumberProduce marks only members still listed and would mark none once the list is
    // empty.
    RebuildAtFlush(member);
    RenumberProduce(list, rules);
    saves().Write(count.key, static_cast<int>(list.size()), count.file, cacheFile);
    isCached = true;
}

template <class T>
void CraftsManager::RenumberProduce(std::vector<engine::Ref<T>>& list, const ProduceRules<T>& rules) {
    for (std::size_t number = 0; number < list.size(); ++number) {
        T* member = list[number].Get();
        // An emptied reference keeps its position: its number is skipped, not given to the next
        // member, and it still counts in the saved length.
        if (!member) continue;
        (member->*rules.setID)(static_cast<int>(number), false);
        // Marked even if the number did not change, as the shared file is rebuilt whole from all
        // its copies.
        RebuildAtFlush(*member);
    }
}

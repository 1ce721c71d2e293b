#pragma once
#include <array>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftInfo.h"
#include "objects/garden/GardenNames.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"
#include "platform/storage/SaveSettings.h"

namespace engine {
class SaveStore;
}

class Fruit;
class HybridSeed;
class MovableObject;
class StandingObject;
class Storystarter;
class ToolCraftSpawner;
class Vegetable;
template <class T>
struct ProduceRules;

// The craft store, kept in the boot scene "Preload" for the whole run. It keeps every crafted
// thing: the records of the tool crafts of the seven kinds and their world objects, which story
// starters are built and how the part-by-part ones look, the hybrid seed waiting in the seed
// machine and those taken out of it, and the picked fruit and vegetables. Each time the world has
// assembled it loads them from the save files, places their objects from the object pools, and
// then raises allDataLoaded. Its writes go to in-memory copies only; the pauses, the exit and the
// application pause store the groups that changed.
class CraftsManager : public engine::Component, public engine::SingleInstance<CraftsManager> {
public:
    // The sprites of one tool kind's parts, and of one story starter's; set in the scene.
    struct ToolsSpriteList {
        WorldManager::ToolName tool = WorldManager::ToolName::Plant;
        std::vector<engine::SpritePtr> toolSprites;
    };
    struct StorystartersSpriteList {
        WorldManager::StorystarterName storystarter = WorldManager::StorystarterName::Birdhouse;
        std::vector<engine::SpritePtr> storyrstarterSprites;
    };

    static constexpr int maxNumberOfCraftedTools = 10;
    static constexpr int maxNumberOfSeedCrafts = 10;
    static constexpr int maxNumberOfFruitCrafts = 10;
    static constexpr int maxNumberOfVegetableCrafts = 10;

    std::vector<ToolsSpriteList> craftToolsSprites;
    std::vector<StorystartersSpriteList> craftStorystartersSprites;

    static CraftsManager* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<CraftsManager> Fields();

    // Called by the world once its parts have arrived: loads and places everything, then raises
    // allDataLoaded.
    void LoadingScenesFinished();

    // Tool crafts. A craft's number is its record's position in its kind's list, which is also the
    // position of its world object (none for a record beyond the ten objects of a kind, or one its
    // pool could not serve); removing a craft moves every later one of its kind down by one.
    // Appends the record and places its object; unless loading, the kind is saved.
    void AddTool(CraftInfoPtr newTool, WorldManager::ToolName toolName, bool isLoading);
    // The kind's records in list order; nothing, never an empty list, when it has none.
    std::optional<std::vector<CraftInfoPtr>> GetTool(WorldManager::ToolName toolName) const;
    // Removes the record and its object and saves the kind; a record the store does not hold is a
    // warning and changes nothing.
    void RemoveTool(const CraftInfoPtr& tool, WorldManager::ToolName toolName);
    // The first sprite of that name in the kind's rows of the table; none, with an error, if there is none.
    engine::SpritePtr GetCraftSpriteByName(WorldManager::ToolName toolName, const std::string& spriteName) const;
    engine::SpritePtr GetCraftSpriteByName(WorldManager::StorystarterName storystarterName,
                                           const std::string& spriteName) const;

    // Story starters. The part-by-part ones hand over their record, which replaces the store's.
    void ChangeBirdhouse(CraftInfoPtr newBirdhouse);
    void ChangeMicrophone(CraftInfoPtr newMicrophone);
    void ChangeBallon(CraftInfoPtr newBallon);
    void ChangeSandSculpture(CraftInfoPtr newSandSculpture);
    void MakeJumpPillow();
    void MakeBath();
    void MakeSeedMachine();
    // The record of a built birdhouse, microphone, balloon or sand sculpture; none while it is not
    // built, and none with an error for any other name.
    CraftInfoPtr GetStoryStarter(WorldManager::StorystarterName type) const;

    // Hybrid seeds: the one waiting in the machine is kept as its kind; the ones taken out are
    // listed, numbered by position, at most ten.
    void MakeSeed(Seed::Type seedType);
    Seed::Type GetSeedMachineSeed() const { return seed; }
    // A pooled seed for the machine to show, not yet listed; none, with an error, from an empty pool.
    HybridSeed* AddSeedToCrafts();
    void TakeSeed(HybridSeed& newSeed);
    void RemoveSeed(HybridSeed& seedToRemove);

    // Fruit and vegetables: listed per kind from their first touch, numbered by position, at most
    // ten each; above that the oldest that may leave is evicted.
    Fruit* AddFruitToCrafts(FruitTree::Type typeOfFruit);
    void TakeFruit(Fruit& fruit);
    void RemoveFruit(Fruit& fruit);
    Vegetable* GetVegetable(Seed::Type typeOfVege);
    void TakeVegetable(Vegetable& vege);
    void RemoveVege(Vegetable& vege);

    // What is built, read by the story starters and the workshops.
    bool isBirdhouseCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::Birdhouse); }
    bool isMicrophoneCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::Microphone); }
    bool isBalloonCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::Balloon); }
    bool isJumpPillowCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::JumpPillow); }
    bool isSeedMachineCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::SeedMachine); }
    bool isBathCrafted() const { return IsStorystarterCrafted(WorldManager::StorystarterName::Bath); }
    bool isSandSculptureCrafted() const {
        return IsStorystarterCrafted(WorldManager::StorystarterName::SandSculpture);
    }
    bool IsStorystarterCrafted(WorldManager::StorystarterName type) const {
        return isStorystarterCrafted_[engine::EnumIndex(type)];
    }
    // A hybrid seed waits in the machine.
    bool isSeedCrafted() const { return isSeedCrafted_; }

    // The lists as they stand, for reading.
    const std::vector<CraftInfoPtr>& allToolCraftsInfo(WorldManager::ToolName toolName) const {
        return allToolCraftsInfo_[engine::EnumIndex(toolName)];
    }
    const std::vector<engine::Ref<MovableObject>>& allCraftedTools(WorldManager::ToolName toolName) const {
        return allCraftedTools_[engine::EnumIndex(toolName)];
    }
    const std::vector<engine::Ref<HybridSeed>>& hybridSeeds() const { return hybridSeeds_; }
    const std::vector<engine::Ref<Fruit>>& fruits(FruitTree::Type type) const { return fruits_[engine::EnumIndex(type)]; }
    const std::vector<engine::Ref<Vegetable>>& vegetables(Seed::Type type) const {
        return vegetables_[engine::EnumIndex(type)];
    }

    // The flush: stores the files of every group that changed since the last one and rebuilds the
    // object files the pooled crafts share from the crafts in use. Nothing changed: nothing is written.
    void SaveState();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

private:
    // Where a produce list's length is saved.
    struct CountKey {
        std::string file;
        std::string key;
    };

    engine::SaveStore& saves() const;
    void OnGamePaused(bool isPaused);
    void OnExitingGame();

    // The load sequence.
    void FindWorldObjects();
    void ForgetEarlierWorld();
    void LoadStoryStarters();
    void LoadCachedState();

    // Tool crafts.
    void LoadCraft(WorldManager::ToolName toolName);
    void AddToolCrafts(WorldManager::ToolName toolName, const CraftInfoPtr& newCraft, bool isAtLoadTime);
    void RemoveToolCrafts(MovableObject& craftToRemove);
    void SaveCraft(WorldManager::ToolName toolName);
    // Every object of the kind takes its position as its craft number and writes its state anew.
    void RenumberTools(WorldManager::ToolName toolName);
    int CountCraftedTools(WorldManager::ToolName toolName) const;
    ToolCraftSpawner* FirstSpawner(WorldManager::ToolName toolName) const;
    std::vector<MovableObject*> PlacedTools(WorldManager::ToolName toolName) const;

    // Story starters.
    void LoadStoryStarter(WorldManager::StorystarterName type);
    void SaveStorystarter(WorldManager::StorystarterName type, const CraftInfo* storystarterInfo);
    void HandOverStorystarter(WorldManager::StorystarterName type, CraftInfoPtr record);
    void MakeStorystarter(WorldManager::StorystarterName type);
    void ShowBuilt(WorldManager::StorystarterName type, bool isAtLoadTime, bool isNewCraft);
    // The record slot of a part-by-part story starter; none for the others.
    CraftInfoPtr* RecordOf(WorldManager::StorystarterName type);
    const CraftInfoPtr* RecordOf(WorldManager::StorystarterName type) const;

    // Produce.
    void LoadSeed();
    void LoadFruits();
    void LoadVegetables();
    template <class T>
    void LoadProduce(std::vector<engine::Ref<T>>& list, const std::string& pool, int count,
                     const ProduceRules<T>& rules);
    template <class T>
    void TakeProduce(std::vector<engine::Ref<T>>& list, T& taken, const ProduceRules<T>& rules, const CountKey& count,
                     bool& isCached);
    template <class T>
    void RemoveProduce(std::vector<engine::Ref<T>>& list, T& member, const ProduceRules<T>& rules,
                       const CountKey& count, bool& isCached);
    template <class T>
    void RenumberProduce(std::vector<engine::Ref<T>>& list, const ProduceRules<T>& rules);

    // A file that reads but is damaged: a copy is kept aside and one warning names it; the caller
    // rewrites the in-memory copy, which is then stored at once.
    void StoreDamagedFileAnew(const std::string& file, const std::string& damage, const std::function<void()>& rewrite);
    // The object file of pooled copies is rebuilt at the next flush from the copies in use.
    void RebuildAtFlush(const StandingObject& object);
    void RebuildObjectFiles();
    void ForEachListedObject(const std::function<void(StandingObject&)>& visit) const;
    void StoreIfInMemory(const std::string& file);

    std::array<std::vector<CraftInfoPtr>, engine::EnumCount<WorldManager::ToolName>()> allToolCraftsInfo_;
    std::array<std::vector<engine::Ref<MovableObject>>, engine::EnumCount<WorldManager::ToolName>()> allCraftedTools_;
    std::vector<engine::Ref<ToolCraftSpawner>> toolSpawners;

    CraftInfoPtr birdHouse;
    CraftInfoPtr microphone;
    CraftInfoPtr balloon;
    CraftInfoPtr sandSculpture;
    std::array<bool, engine::EnumCount<WorldManager::StorystarterName>()> isStorystarterCrafted_{};
    // The world's story starters by type, found at each load.
    std::array<engine::Ref<Storystarter>, engine::EnumCount<WorldManager::StorystarterName>()> worldStorystarters;

    bool isSeedCrafted_ = false;
    Seed::Type seed = Seed::Type::RedRoot;
    std::vector<engine::Ref<HybridSeed>> hybridSeeds_;
    std::array<std::vector<engine::Ref<Fruit>>, engine::EnumCount<FruitTree::Type>()> fruits_;
    std::array<std::vector<engine::Ref<Vegetable>>, engine::EnumCount<Seed::Type>()> vegetables_;

    engine::SaveSettings cacheFile;
    bool isToolCached = false;
    bool isStoryStarterCached = false;
    bool isSeedCached = false;
    bool isFruitCached = false;
    bool isVegeCached = false;
    // The object files whose crafts were added, removed or renumbered since the last flush.
    std::set<std::string> objectFilesToRebuild;
};

template <>
struct engine::StructFields<CraftsManager::ToolsSpriteList> {
    static const engine::FieldList<CraftsManager::ToolsSpriteList>& Get();
};
template <>
struct engine::StructFields<CraftsManager::StorystartersSpriteList> {
    static const engine::FieldList<CraftsManager::StorystartersSpriteList>& Get();
};

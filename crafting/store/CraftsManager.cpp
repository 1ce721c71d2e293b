// The craft store's life, its load sequence and its flush. Tool crafts, story starters and
// produce are in the files beside this one.
#include "crafting/store/CraftsManager.h"

#include "core/objects/MovableObject.h"
#include "crafting/storystarters/Storystarter.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/HybridSeed.h"
#include "objects/garden/Vegetable.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace {

using ToolName = WorldManager::ToolName;
using StorystarterName = WorldManager::StorystarterName;

constexpr const char* kStorystarterFile = "Storystarter";
constexpr const char* kToolFile = "Tool";

engine::SaveSettings Device() { return engine::SaveSettings::Device(); }

template <class T>
void VisitListed(const std::vector<engine::Ref<T>>& list, const std::function<void(StandingObject&)>& visit) {
    // An emptied reference is passed over, so visit is only handed objects that are there.
    for (const engine::Ref<T>& member : list)
        if (member) visit(*member);
}

}  // namespace

const engine::FieldList<CraftsManager::ToolsSpriteList>& engine::StructFields<CraftsManager::ToolsSpriteList>::Get() {
    // Built on the first call and kept for the run, because callers receive a reference to it.
    static const auto fields = engine::FieldList<CraftsManager::ToolsSpriteList>()
                                   .Add("tool", &CraftsManager::ToolsSpriteList::tool)
                                   .Add("toolSprites", &CraftsManager::ToolsSpriteList::toolSprites);
    return fields;
}

const engine::FieldList<CraftsManager::StorystartersSpriteList>&
engine::StructFields<CraftsManager::StorystartersSpriteList>::Get() {
    static const auto fields =
        engine::FieldList<CraftsManager::StorystartersSpriteList>()
            .Add("storystarter", &CraftsManager::StorystartersSpriteList::storystarter)
            .Add("storyrstarterSprites", &CraftsManager::StorystartersSpriteList::storyrstarterSprites);
    return fields;
}

engine::FieldList<CraftsManager> CraftsManager::Fields() {
    return engine::FieldList<CraftsManager>()
        .Add("craftToolsSprites", &CraftsManager::craftToolsSprites)
        .Add("craftStorystartersSprites", &CraftsManager::craftStorystartersSprites);
}

engine::SaveStore& CraftsManager::saves() const { return object().engine().saves(); }

void CraftsManager::Awake() {
    // Only the instance that claims the slot sets itself up; a duplicate leaves here with its four
    // record slots still null.
    if (!ClaimInstance(this)) return;
    cacheFile = engine::SaveSettings::Cache();
    // The part-by-part story starters begin with empty records instead of null slots. Whether one
    // is built is told by isStorystarterCrafted_, not by its record being there.
    birdHouse = std::make_shared<CraftInfo>();
    microphone = std::make_shared<CraftInfo>();
    balloon = std::make_shared<CraftInfo>();
    sandSculpture = std::make_shared<CraftInfo>();
}

void CraftsManager::OnEnable() {
    // A duplicate removes itself at the end of the frame; it must not flush meanwhile.
    if (Instance() != this) return;
    WorldManager::exitingGameEvent.Subscribe(this, [this] { OnExitingGame(); });
    WorldManager::gamePaused.Subscribe(this, [this](bool isPaused) { OnGamePaused(isPaused); });
}

void CraftsManager::OnDisable() {
    // The subscribed lambdas capture this, so they must not stay behind once the component is
    // disabled. The same pointer is the key that finds them again.
    WorldManager::exitingGameEvent.Unsubscribe(this);
    WorldManager::gamePaused.Unsubscribe(this);
}

void CraftsManager::OnApplicationPause(bool paused) {
    // Only going into the pause flushes; coming back from it writes nothing.
    if (paused) SaveState();
}

void CraftsManager::OnGamePaused(bool isPaused) {
    if (isPaused) SaveState();
}

void CraftsManager::OnExitingGame() { SaveState(); }

// The steps depend on each other. Spawners and story starters are looked up first, and the lists
// are emptied before the loads append to them. The in-memory copies are renewed only after the
// loads, so a file that StoreDamagedFileAnew rewrote on the way is already on the device and is
// copied in its new form.
void CraftsManager::LoadingScenesFinished() {
    FindWorldObjects();
    ForgetEarlierWorld();
    // Bowls first: what they carry finds its carrying bowl by the basket's name.
    LoadCraft(ToolName::Bowl);
    WorldManager* world = WorldManager::Instance();
    if (world) world->AddCraftedBaskets(PlacedTools(ToolName::Bowl));
    for (ToolName kind : {ToolName::Plant, ToolName::Wee, ToolName::Food, ToolName::Lamp, ToolName::Instrument,
                          ToolName::Mask})
        LoadCraft(kind);
    LoadStoryStarters();
    LoadSeed();
    LoadFruits();
    LoadVegetables();
    LoadCachedState();
    // Raised last, so listeners find the lists filled and the in-memory copies ready. Without a
    // world manager the crafts still load, but nothing is announced.
    if (world) world->SetAllDataLoaded();
}

void CraftsManager::FindWorldObjects() {
    const engine::Engine& engine = object().engine();
    toolSpawners.clear();
    for (ToolCraftSpawner* spawner : engine.FindObjectsOfType<ToolCraftSpawner>()) toolSpawners.emplace_back(spawner);
    worldStorystarters = {};
    for (Storystarter* starter : engine.FindObjectsOfType<Storystarter>()) {
        engine::Ref<Storystarter>& slot = worldStorystarters[engine::EnumIndex(starter->type())];
        // The first story starter found of a type keeps the slot; a further one of the same type
        // is ignored.
        if (!slot) slot = starter;
    }
}

// The objects of an earlier world went away with it and its pools; only the lists are emptied.
void CraftsManager::ForgetEarlierWorld() {
    // The fruit and vegetable lists are not emptied here, since LoadFruits and LoadVegetables
    // clear each kind themselves. LoadSeed only appends, so hybridSeeds_ has to be cleared in this
    // method.
    for (auto& records : allToolCraftsInfo_) records.clear();
    for (auto& objects : allCraftedTools_) objects.clear();
    isStorystarterCrafted_ = {};
    isSeedCrafted_ = false;
    hybridSeeds_.clear();
    // A name still pending from the earlier world would be rebuilt at the next flush from the new
    // world's lists, and its device file deleted if no listed object wrote to it.
    objectFilesToRebuild.clear();
}

// From here on the store's writes add to copies of what the device holds; a file the device does
// not hold (say, after a new game) starts empty, so nothing of an earlier world comes back.
void CraftsManager::LoadCachedState() {
    std::vector<std::string> files;
    for (std::string_view name : engine::EnumTraits<StorystarterName>::names) files.push_back(std::string(name) + kStorystarterFile);
    for (std::string_view name : engine::EnumTraits<ToolName>::names) files.push_back(std::string(name) + kToolFile);
    for (const std::string& file : files) {
        if (saves().FileExists(file, Device())) saves().CopyIntoMemory(file);
        else saves().Delete(file, cacheFile);
    }
}

void CraftsManager::SaveState() {
    // Each flag covers a whole group: one changed kind stores every file of that group that has an
    // in-memory copy. The flag is lowered only after its files were stored.
    if (isFruitCached) {
        for (std::string_view kind : engine::EnumTraits<FruitTree::Type>::names) StoreIfInMemory(std::string(kind));
        isFruitCached = false;
    }
    if (isVegeCached) {
        for (std::string_view kind : engine::EnumTraits<Seed::Type>::names) StoreIfInMemory(std::string(kind));
        isVegeCached = false;
    }
    // The seed machine's file is also one of the story-starter files. A seed change stores it
    // alone, a story-starter change stores it along with the others.
    if (isSeedCached) {
        StoreIfInMemory(engine::EnumString(StorystarterName::SeedMachine) + kStorystarterFile);
        isSeedCached = false;
    }
    if (isStoryStarterCached) {
        for (std::string_view name : engine::EnumTraits<StorystarterName>::names)
            StoreIfInMemory(std::string(name) + kStorystarterFile);
        isStoryStarterCached = false;
    }
    if (isToolCached) {
        for (std::string_view name : engine::EnumTraits<ToolName>::names) StoreIfInMemory(std::string(name) + kToolFile);
        isToolCached = false;
    }
    // Runs whatever the flags say, because its own set of names decides whether there is work.
    RebuildObjectFiles();
}

void CraftsManager::StoreIfInMemory(const std::string& file) {
    // Without an in-memory copy there is nothing new to store, and the device file stays as it is.
    if (saves().FileExists(file, cacheFile)) saves().Store(file);
}

void CraftsManager::StoreDamagedFileAnew(const std::string& file, const std::string& damage,
                                         const std::function<void()>& rewrite) {
    // The copy has to be kept before the rewrite and the store, which replace the damaged content.
    // The rewrite must go to the in-memory copy, as that is what is stored.
    saves().KeepCopyAside(file);
    engine::Log::Warning("Craft file '" + file + "' is damaged: " + damage +
                         "; a copy is kept aside as damaged and the file is stored anew");
    rewrite();
    saves().Store(file);
}

// The name is copied into a set, so many changes to copies of one name cost a single rebuild, and
// the object itself may be back in its pool by the time of the flush.
void CraftsManager::RebuildAtFlush(const StandingObject& object) { objectFilesToRebuild.insert(object.name()); }

// Pooled copies share one file; after crafts were added, removed or renumbered the file holds
// exactly the keys of the copies in use, under their numbers now, whichever order they stored in.
void CraftsManager::RebuildObjectFiles() {
    for (const std::string& file : objectFilesToRebuild) {
        // Starting from an empty file drops the keys of removed copies and of numbers no longer in
        // use.
        saves().Delete(file, cacheFile);
        ForEachListedObject([&file](StandingObject& listed) {
            if (listed.name() == file) listed.CacheIntoObjectFile();
        });
        // When the last copy of a name was removed, nobody wrote and no in-memory file exists. The
        // device file then goes too, or its old state would be left behind.
        if (saves().FileExists(file, cacheFile)) saves().Store(file);
        else saves().Delete(file, Device());
    }
    objectFilesToRebuild.clear();
}

// Every list whose objects may share an object file has to be visited here. Objects of a list left
// out would lose their keys when their file is rebuilt.
void CraftsManager::ForEachListedObject(const std::function<void(StandingObject&)>& visit) const {
    for (const auto& objects : allCraftedTools_) VisitListed(objects, visit);
    VisitListed(hybridSeeds_, visit);
    for (const auto& list : fruits_) VisitListed(list, visit);
    for (const auto& list : vegetables_) VisitListed(list, visit);
}

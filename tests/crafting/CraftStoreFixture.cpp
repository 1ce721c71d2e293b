/*
 * Builds a small world out of JSON scene text, loads it into the test's engine, and reads or
 * writes the save files around it. SetUp fills poolSizes and storystartersInWorld with defaults; a
 * test may change them until LoadWorld, which turns them into scenes, loads "World" and steps
 * until the parts have settled. The reload methods all end in LoadWorld and differ in what happens
 * before it. Save data can be planted with PutRecords or WriteRawSaveFile before a reload, and
 * OnDisk reads back what was really stored.
 */
#include "tests/crafting/CraftStoreFixture.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "core/world/WorldManagerNames.h"
#include "objects/garden/GardenNames.h"

namespace test {

namespace {

using ToolName = WorldManager::ToolName;
using StorystarterName = WorldManager::StorystarterName;

// `name` is the key in the pooler and in poolSizes, `copy` the name of the template and of the
// objects made from it. `component` has no braces, because PoolTemplate appends the shared fields
// before it closes the object.
struct Pool {
    std::string name;
    std::string copy;
    // The component and its own fields, as scene text.
    std::string component;
    int copies;
};

// Escapes nothing, so the text must hold no quotes or backslashes.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// The copies given here are only defaults: SetUp moves them into poolSizes, and RegisterScenes
// takes the amounts from there.
std::vector<Pool> Pools() {
    std::vector<Pool> pools;
    for (const char* kind : {"Plant", "Wee", "Food", "Lamp", "Bowl", "Mask", "hornsInstrument", "stringsInstrument",
                             "rattlesInstrument"})
        pools.push_back({kind, std::string("Crafted") + kind, R"("type": "TestCraft")", 10});
    // A picked fruit leaves the pool before the store evicts an old one, so with ten listed an
    // eleventh copy has to be out at the same time.
    for (const char* kind : {"RedFruit", "YellowFruit"})
        pools.push_back({kind, std::string("Picked") + kind, R"("type": "TestFruit", "fruitType": )" + Quoted(kind), 11});
    for (const char* kind : {"Carrot", "Salad"})
        pools.push_back({kind, std::string("Picked") + kind, R"("type": "Vegetable", "vegeType": )" + Quoted(kind), 11});
    pools.push_back({"seed", "TakenSeed", R"("type": "TestSeed")", 12});
    return pools;
}

// A small prop of the pool's kind; the bowl carries a basket of one place.
std::string PoolTemplate(const Pool& pool) {
    // Begins with a comma because it follows Feet in the list of children. TestCraft::SetCraftID
    // renames this basket after the bowl and its number, for example "CraftedBowl0".
    const std::string carrier = pool.name != "Bowl" ? "" : R"(, {"name": "Carrier", "layer": "Holder",
        "components": [{"type": "Basket"}], "children": [{"name": "Place0", "components": [{"type": "BasketPlace"}]}]})";
    return R"({"objects": [{"name": )" + Quoted(pool.copy) + R"(, "components": [
        {"type": "BoxCollider2D", "size": [1, 1]},
        {)" + pool.component + R"(, "sortingLayerName": "Playground", "standingPoints": [)" +
           Quoted(pool.copy + "/Feet") + R"(]}],
      "children": [{"name": "Feet", "position": [0, -0.5]})" + carrier + "]}]}";
}

// Common ground along the bottom of the screen, for a scene area.
constexpr const char* kGround = R"({"name": "Ground", "layer": "Stand area", "position": [0, -4, 0], "components": [
    {"type": "StandingArea", "standType": "CommonGround", "layer": "Playground"},
    {"type": "BoxCollider2D", "size": [19.2, 2]}]})";

// Empty `children` give a part that is just its root with a SceneCommander.
std::string PartScene(const std::string& name, const std::string& children) {
    return R"({"objects": [{"name": )" + Quoted(name) + R"(, "components": [{"type": "SceneCommander"}],
        "children": [)" + children + "]}]}";
}

}  // namespace

// Notes whether the object is active at the moment of the call, so an override has to call this
// before its base's LoadSavedState. Tests use it to tell objects switched on before their load
// from those switched on after.
void JournalLoad(const engine::Component& loading) {
    Probe::Journal().push_back(loading.name() + ".LoadSavedState " +
                               (loading.object().activeInHierarchy() ? "active" : "inactive"));
}

void CraftStoreFixture::SetUp() {
    EngineFixture::SetUp();
    Probe::Journal().clear();
    // Must be filled before RegisterScenes, which looks sizes up with operator[]; a missing name
    // would become a pool of 0 copies.
    for (const Pool& pool : Pools()) poolSizes[pool.name] = pool.copies;
    // The names come from the enum's own traits, so EnumFromName finds each of them and its result
    // can be dereferenced.
    for (std::string_view name : engine::EnumTraits<StorystarterName>::names)
        if (name != "Mask") storystartersInWorld.push_back(*engine::EnumFromName<StorystarterName>(name));
    // Subscribed once per test under `this`, so the counter runs on across reloads.
    WorldManager::allDataLoaded.Subscribe(this, [this] { ++allDataLoadedRaised; });
}

void CraftStoreFixture::TearDown() {
    // The world's events are static: nothing of this test may stay in them.
    WorldManager::allDataLoaded.Unsubscribe(this);
    EngineFixture::TearDown();
}

// The component types named in the scene texts must be known to the registry before a scene is
// loaded. TestFruit and TestSeed add no fields, but extend their base's list so that fields such
// as "fruitType" can be set from the text.
void CraftStoreFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    Probe::Register(registry);
    RegisterCraftTestKinds(registry);
    registry.Register<TestFruit>("TestFruit", engine::FieldList<TestFruit>::Extending(Fruit::Fields()));
    registry.Register<TestSeed>("TestSeed", engine::FieldList<TestSeed>::Extending(HybridSeed::Fields()));
}

// Called by each LoadWorld, since a restart brings a new engine that knows none of these scenes.
void CraftStoreFixture::RegisterScenes() {
    engine::SceneManager& scenes = engine().scenes();
    std::string pools;
    for (const Pool& pool : Pools()) {
        scenes.RegisterTemplateText(pool.copy, PoolTemplate(pool));
        pools += std::string(pools.empty() ? "" : ",") + R"({"thisObject": {"template": )" + Quoted(pool.copy) +
                 R"(}, "name": )" + Quoted(pool.name) + R"(, "pooledAmount": )" + std::to_string(poolSizes[pool.name]) +
                 "}";
    }
    // An orthographic size of 5.4 shows y from -5.4 to 5.4. The ground, 2 high and centred at -4,
    // covers -5 to -3 and so lies in view.
    scenes.RegisterSceneText("World", R"({"objects": [
      {"name": "Manager", "components": [{"type": "WorldManager", "sceneHolder": "SceneHolder"},
         {"type": "StandingAreasManager"}, {"type": "ObjectPooler", "objects": [)" + pools + R"(]}]},
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
       "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem", "eventMask": ["Default"]}]},
      {"name": "SceneHolder"}]})");

    // The spawners have to be children of StageRegistry: TestCraftSpawner::Spawn looks for the
    // DraggablesManager above it and does nothing without one.
    std::string stage = R"({"name": "Stage", "components": [{"type": "Playground"}], "children": [
        {"name": "StageRegistry", "components": [{"type": "DraggablesManager", "area": "Stage"}], "children": [)";
    for (std::size_t kind = 0; kind < engine::EnumCount<ToolName>(); ++kind) {
        const std::string name(engine::EnumTraits<ToolName>::names[kind]);
        // One row per kind, starting at y = -3. The spawner moves each further craft one unit to
        // the right, so the third craft of kind 1 lands at (-6, -2).
        stage += std::string(kind ? "," : "") + R"({"name": )" + Quoted(name + "Spawner") + R"(, "position": [-8, )" +
                 std::to_string(-3.0 + kind) + R"(], "components": [{"type": "TestCraftSpawner", "toolName": )" +
                 Quoted(name) + "}]}";
    }
    // The leading comma is always right, as the spawners come before the starters.
    for (StorystarterName type : storystartersInWorld) {
        const std::string name = engine::EnumString(type);
        stage += R"(,{"name": )" + Quoted(name + "Starter") + R"(, "components": [{"type": "TestStorystarter", "typeName": )" +
                 Quoted(name) + "}]}";
    }
    stage += std::string("]},") + kGround + "]}";
    const std::string garden = R"({"name": "Garden", "components": [{"type": "Playground"}], "children": [
        {"name": "GardenRegistry", "components": [{"type": "DraggablesManager", "area": "Garden"}]},
        {"name": "GardenBasket", "layer": "Holder", "position": [6, -3, 0], "components": [{"type": "Basket"}],
         "children": [{"name": "GardenBasketPlace", "components": [{"type": "BasketPlace"}]}]},)" +
                               std::string(kGround) + "]}";
    for (std::string_view part : engine::EnumTraits<WorldManager::SceneNames>::names) {
        const std::string name(part);
        scenes.RegisterSceneText(name, PartScene(name, name == "Stage" ? stage : name == "Garden" ? garden : ""));
    }
    scenes.RegisterSceneText("Preload", R"({"objects": [{"name": "CraftsManager", "dontDestroyOnLoad": true,
        "components": [{"type": "CraftsManager"}]}]})");
    scenes.RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
}

// Throws unless the manager has counted through all its scenes, so a half-built world stops the
// test here and not in some later check.
WorldManager& CraftStoreFixture::LoadWorld() {
    RegisterScenes();
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    WorldManager* world = WorldManager::Instance();
    if (!world || world->currentLoadingSceneIndex() != world->sceneCount())
        throw std::runtime_error("the world did not assemble");
    return *world;
}

WorldManager& CraftStoreFixture::PauseAndReload() {
    engine().SetApplicationPaused(true);
    return KillAndReload();
}

// References taken before the restart belong to the old engine and must be fetched again.
// poolSizes and storystartersInWorld are the fixture's own and shape the new world too.
WorldManager& CraftStoreFixture::KillAndReload() {
    Restart();
    return LoadWorld();
}

WorldManager& CraftStoreFixture::AssembleAgain() { return LoadWorld(); }

CraftsManager& CraftStoreFixture::Store() {
    CraftsManager* store = CraftsManager::Instance();
    if (!store) throw std::runtime_error("no craft store");
    return *store;
}

// A new store for each call, with its own preferences file, so that nothing cached by the running
// engine can pass for saved data.
engine::SaveStore CraftStoreFixture::OnDisk() const {
    return engine::SaveStore(saveFolder(), dataFolder() / "reader-preferences.json");
}

std::vector<std::string> CraftStoreFixture::KeysOnDisk(const std::string& file) const {
    std::vector<std::string> keys = OnDisk().Keys(file, engine::SaveSettings::Device());
    std::sort(keys.begin(), keys.end());
    return keys;
}

// For Plant and 2 this fills "PlantTool" with Plant0isSpawned, Plant0partsSprites {"Plant0"}, the
// same pair for Plant1, and craftsCount 2. A count of 0 writes craftsCount alone.
void CraftStoreFixture::PutRecords(ToolName kind, int count) {
    const std::string text = engine::EnumString(kind);
    const std::string file = text + "Tool";
    for (int n = 0; n < count; ++n) {
        const std::string prefix = text + std::to_string(n);
        Put(file, prefix + "isSpawned", true);
        Put(file, prefix + "partsSprites", std::vector<std::string>{prefix});
        if (kind != ToolName::Instrument) continue;
        Put(file, prefix + "InstrumentType", static_cast<int>(WorldManager::InstrumentType::strings));
        Put(file, prefix + "SoundOrder", static_cast<int>(WorldManager::SoundOrder::second));
    }
    Put(file, "craftsCount", count);
}

// Goes past the save store so that the text may be broken JSON. The folder is created first, since
// nothing may have been saved yet; an existing file is replaced.
void CraftStoreFixture::WriteRawSaveFile(const std::string& file, const std::string& text) const {
    std::filesystem::create_directories(saveFolder());
    std::ofstream(saveFolder() / (file + ".json"), std::ios::binary) << text;
}

// The returned record is the one handed to the store, so a test can watch the spawner set its
// isSpawned.
CraftInfoPtr CraftStoreFixture::Craft(ToolName kind, const std::string& part) {
    auto record = kind == ToolName::Instrument ? std::make_shared<InstrumentInfo>() : std::make_shared<CraftInfo>();
    record->partsSprites = std::vector<std::string>{part};
    Store().AddTool(record, kind, false);
    return record;
}

// Null for a position past the end as well as for an object that is gone or is no TestCraft.
TestCraft* CraftStoreFixture::CraftObject(ToolName kind, std::size_t position) {
    const auto& objects = Store().allCraftedTools(kind);
    return position < objects.size() ? dynamic_cast<TestCraft*>(objects[position].Get()) : nullptr;
}

engine::Transform& CraftStoreFixture::Registry(const std::string& name) {
    engine::Object* found = engine().FindObject(name);
    if (!found) throw std::runtime_error("no registry " + name);
    return found->transform();
}

}  // namespace test

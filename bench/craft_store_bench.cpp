/*
 * Times the craft store's LoadingScenesFinished over a world whose saves fill the lists to ten.
 * One pool list drives everything: its entries become templates, pooler entries in the "World"
 * text and save files, so the names agree across all three. CraftWorld writes the saves first,
 * then builds the engine, loads the world and adds the store last, which keeps that setup out of
 * the measured call. One benchmark builds a new world for each iteration, the other keeps one
 * world and empties its lists between loads. Both check the lists afterwards and report an error
 * when one is short.
 */
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/objects/MovableObject.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "game/Registration.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/GardenNames.h"
#include "objects/garden/HybridSeed.h"
#include "objects/garden/Vegetable.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformServices.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace {

// The saves, the saved counts and AllPlaced all use this number. The pooled amounts (11 and 12)
// and the "objects" counters (260) are written out separately, so raising it means raising those
// too.
constexpr int kPerList = 10;
constexpr int kParts = 5;

using ToolName = WorldManager::ToolName;

// Adds the quotes and escapes nothing, so the text must hold no quote or backslash of its own.
std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A file that can't be opened reads as empty input, on which the parse throws, so a wrong asset
// folder ends the run here.
nlohmann::json ReadAsset(const std::string& file) {
    std::ifstream in(std::string(TUFTKINS_ASSET_DIR) + "/scenes/" + file + ".json");
    return nlohmann::json::parse(in);
}

struct Pool {
    std::string name;
    std::string component;  // the copy's component with its own fields, as scene text
    bool numbered;          // whether the copies number their save keys
};

// Every pool the store takes from: a tool kind, an instrument type, a fruit or seed kind, "seed".
std::vector<Pool> StorePools() {
    std::vector<Pool> pools;
    // These copies are all plain MovableObjects, so the load is measured without the work of the
    // real kinds' own components.
    for (const char* kind : {"Plant", "Wee", "Food", "Lamp", "Bowl", "Mask"})
        pools.push_back({kind, R"("type": "MovableObject")", false});
    for (std::string_view type : engine::EnumTraits<WorldManager::InstrumentType>::names)
        pools.push_back({std::string(type) + "Instrument", R"("type": "MovableObject")", false});
    for (std::string_view kind : engine::EnumTraits<FruitTree::Type>::names)
        pools.push_back({std::string(kind), R"("type": "Fruit", "fruitType": )" + Quoted(std::string(kind)), true});
    for (std::string_view kind : engine::EnumTraits<Seed::Type>::names)
        pools.push_back({std::string(kind), R"("type": "Vegetable", "vegeType": )" + Quoted(std::string(kind)), true});
    pools.push_back({"seed", R"("type": "HybridSeed")", true});
    return pools;
}

// The template, the pooler entry, the save file and the save keys all take this name: the pool
// "Food" gives the template "BenchFood", the file "BenchFood" and the key "BenchFood_position".
std::string CopyName(const Pool& pool) { return "Bench" + pool.name; }

// The pool's component text is spliced in after an opening brace, so it has to be a bare list of
// JSON members. The standing point sits 0.4 below the origin, half the height of the 0.8 box.
std::string PoolTemplate(const Pool& pool) {
    const std::string name = CopyName(pool);
    return R"({"objects": [{"name": )" + Quoted(name) + R"(, "components": [
        {"type": "BoxCollider2D", "size": [0.8, 0.8]},
        {)" + pool.component + R"(, "sortingLayerName": "Playground", "standingPoints": [)" + Quoted(name + "/Feet") +
           R"(]}], "children": [{"name": "Feet", "position": [0, -0.4]}]}]})";
}

// The real "World" with the store's pools added to its pooler, and the real "Preload" without the
// store, so the bench makes the store and times its load alone.
std::string WorldWithPools() {
    nlohmann::json world = ReadAsset("World");
    for (auto& object : world["objects"])
        for (auto& component : object["components"])
            if (component["type"] == "ObjectPooler")
                for (const Pool& pool : StorePools())
                    component["objects"].push_back({{"thisObject", {{"template", CopyName(pool)}}},
                                                    {"name", pool.name},
                                                    {"pooledAmount", pool.name == "seed" ? 12 : 11}});
    return world.dump();
}

std::string PreloadWithoutStore() {
    nlohmann::json preload = ReadAsset("Preload");
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& object : preload["objects"])
        if (object["name"] != "CraftsManager") kept.push_back(object);
    preload["objects"] = kept;
    return preload.dump();
}

// What ten crafts of every kind, ten of every produce list and their places leave on the device.
void WriteSaves(const std::filesystem::path& dataFolder) {
    // A store local to this function: it is gone before the engine is made, so the engine starts
    // with nothing but the files.
    engine::SaveStore saves(dataFolder / "saves", dataFolder / "preferences.json");
    const engine::SaveSettings cache = engine::SaveSettings::Cache();
    for (std::string_view kindName : engine::EnumTraits<ToolName>::names) {
        const std::string kind(kindName);
        const std::string file = kind + "Tool";
        for (int n = 0; n < kPerList; ++n) {
            // The number follows the kind directly: the fourth food has the key "Food3isSpawned"
            // in the file "FoodTool", and its third part is the sprite "Food3part2".
            const std::string prefix = kind + std::to_string(n);
            std::vector<std::string> sprites;
            std::vector<engine::Vector2> places;
            for (int part = 0; part < kParts; ++part) {
                sprites.push_back(prefix + "part" + std::to_string(part));
                places.push_back({static_cast<float>(part), 0.5f});
            }
            saves.Write(prefix + "isSpawned", true, file, cache);
            saves.Write(prefix + "partsSprites", sprites, file, cache);
            saves.Write(prefix + "partsUIPositions", places, file, cache);
            saves.Write(prefix + "partsGamePositions", places, file, cache);
            if (kind != "Instrument") continue;
            // Type and sound order cycle separately, so the ten instruments mix them: number 7
            // gets type 1 and order 2.
            saves.Write(prefix + "InstrumentType", n % 3, file, cache);
            saves.Write(prefix + "SoundOrder", n % 5, file, cache);
        }
        saves.Write("craftsCount", kPerList, file, cache);
        saves.Store(file);
    }
    for (const Pool& pool : StorePools()) {
        const std::string copy = CopyName(pool);
        // An unnumbered pool gets one record, which its copies share, so they are all saved at x =
        // -8. Numbered copies stand 1.6 apart: number 3 is at -3.2 and number 9 at 6.4.
        for (int n = 0; n < (pool.numbered ? kPerList : 1); ++n) {
            const std::string prefix = copy + (pool.numbered ? std::to_string(n) : "");
            saves.Write(prefix + "_locationID", std::string(pool.numbered ? "Garden" : "StagePlayground"), copy, cache);
            saves.Write(prefix + "_position", engine::Vector3{-8 + 1.6f * static_cast<float>(n), -4, 0}, copy, cache);
            saves.Write(prefix + "_sortingLayer", std::string("Playground"), copy, cache);
        }
        saves.Store(copy);
        // The hybrid seeds have no count file of their own; their count goes into the seed
        // machine's file below.
        if (!pool.numbered || pool.name == "seed") continue;
        saves.Write(pool.name + "Count", kPerList, pool.name, cache);
        saves.Store(pool.name);
    }
    saves.Write("SeedMachineisCrafted", true, "SeedMachineStorystarter", cache);
    saves.Write("SeedMachineseedCount", kPerList, "SeedMachineStorystarter", cache);
    saves.Store("SeedMachineStorystarter");
}

// The real world assembled over those saves, with the store made afterwards.
class CraftWorld {
public:
    // The folder name carries only the process id, so two of these alive at once would share a
    // folder, and the second would delete the first one's saves. Keep one at a time.
    CraftWorld()
        : dataFolder_(std::filesystem::temp_directory_path() / ("tuftkins-bench-crafts-" + std::to_string(getpid()))) {
        engine::Log::SetEcho(false);
        // A run that was cut short may have left a folder under the same process id; its files
        // must go before the new saves are written.
        std::filesystem::remove_all(dataFolder_);
        WriteSaves(dataFolder_);
        engine::EngineConfig config;
        config.dataFolder = dataFolder_;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        engine::Engine& engine = *engine_;
        engine::InstallPlatformServices(engine, {.headless = true});
        RegisterAllComponents(engine.registry());
        // The pooler entries in the "World" text refer to these templates by name, so they are
        // registered before that scene loads.
        for (const Pool& pool : StorePools()) engine.scenes().RegisterTemplateText(CopyName(pool), PoolTemplate(pool));
        engine.scenes().RegisterSceneText("World", WorldWithPools());
        engine.scenes().RegisterSceneText("Preload", PreloadWithoutStore());
        engine.scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        engine.scenes().RegisterSceneText("Crafts", R"({"objects": [{"name": "Crafts", "components": [{"type": "CraftsManager"}]}]})");
        engine.scenes().LoadScene("World", engine::LoadSceneMode::Single);
        Settle();
        // Additive, so the world stays loaded beside the store.
        engine.scenes().LoadSceneAsync("Crafts", engine::LoadSceneMode::Additive);
        Settle();
    }
    ~CraftWorld() {
        // The engine goes first, so that nothing it does on shutdown touches the folder after it
        // is removed.
        engine_.reset();
        std::filesystem::remove_all(dataFolder_);
    }
    CraftWorld(const CraftWorld&) = delete;
    CraftWorld& operator=(const CraftWorld&) = delete;

    CraftsManager& store() const { return *CraftsManager::Instance(); }

    // Whether every list holds its ten.
    bool AllPlaced() const {
        // The names come from the enum's own table, so the lookup back to a value finds one and
        // can be dereferenced.
        for (std::string_view kind : engine::EnumTraits<ToolName>::names)
            if (store().allCraftedTools(*engine::EnumFromName<ToolName>(kind)).size() != kPerList) return false;
        for (std::size_t kind = 0; kind < engine::EnumCount<Seed::Type>(); ++kind)
            if (store().vegetables(static_cast<Seed::Type>(kind)).size() != kPerList) return false;
        return store().fruits(FruitTree::Type::YellowFruit).size() == kPerList && store().hybridSeeds().size() == kPerList;
    }
    // Every placed object back in its pool, for the next load.
    void ReturnEverything() {
        for (std::string_view kind : engine::EnumTraits<ToolName>::names)
            for (const auto& craft : store().allCraftedTools(*engine::EnumFromName<ToolName>(kind)))
                if (craft) craft->object().SetActive(false);
        for (std::size_t kind = 0; kind < engine::EnumCount<Seed::Type>(); ++kind)
            for (const auto& vegetable : store().vegetables(static_cast<Seed::Type>(kind))) vegetable->object().SetActive(false);
        for (std::size_t kind = 0; kind < engine::EnumCount<FruitTree::Type>(); ++kind)
            for (const auto& fruit : store().fruits(static_cast<FruitTree::Type>(kind))) fruit->object().SetActive(false);
        for (const auto& seed : store().hybridSeeds()) seed->object().SetActive(false);
    }

private:
    void Settle() {
        // Stops after 200 steps even if a scene is still pending, so a stuck load cannot hang the
        // benchmark.
        for (int i = 0; i < 200 && engine_->scenes().HasPendingOperations(); ++i) engine_->StepFixed();
    }

    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
};

// The first load of a run: 260 objects from small templates, each file read from the device, and
// the world's allDataLoaded, in which every object of the world reads its state.
void BM_CraftStoreFirstLoadOfTheRun(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<CraftWorld>();
        state.ResumeTiming();
        world->store().LoadingScenesFinished();
        state.PauseTiming();
        if (!world->AllPlaced()) state.SkipWithError("a list is not full");
        // Destroyed while the timer is paused; left to the end of the scope, the teardown would be
        // timed. It also frees the folder for the next iteration's world.
        world.reset();
        state.ResumeTiming();
    }
    // A fixed figure, 26 lists of ten, not a count taken from the store.
    state.counters["objects"] = 260;
}
// The count is fixed because each iteration builds a whole world off the clock. Left to choose by
// measured time, the library could run many more of them.
BENCHMARK(BM_CraftStoreFirstLoadOfTheRun)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same load again in one run, as after a story video, with the files already read once.
void BM_CraftStoreLoadAgain(benchmark::State& state) {
    CraftWorld world;
    // This untimed load reads the files and fills the lists, so the first timed pass already has
    // something to return.
    world.store().LoadingScenesFinished();
    for (auto _ : state) {
        state.PauseTiming();
        // Needed before each load: a pool of 11 with ten copies still out could not supply ten
        // more.
        world.ReturnEverything();
        state.ResumeTiming();
        world.store().LoadingScenesFinished();
    }
    // Checked once after the loop, so it judges the last load only.
    if (!world.AllPlaced()) state.SkipWithError("a list is not full");
    state.counters["objects"] = 260;
}
BENCHMARK(BM_CraftStoreLoadAgain)->Unit(benchmark::kMillisecond);

}  // namespace

// The craft store's load on the game's own "World" with its real crafted kinds at the cap: ten
// crafts of each of the six kinds the workshops make, the foods, plants and masks with ten pooled
// parts each, every one at its saved place, timed to the end of allDataLoaded. Aim: under 6 ms.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchEngine.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftInfo.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/store/ToolCraftFile.h"
#include "game/Registration.h"
#include "objects/crafts/Mask.h"
#include "objects/crafts/Plant.h"
#include "objects/food/Food.h"
#include "platform/app/Engine.h"
#include "platform/storage/SaveStore.h"

namespace {

constexpr int kPerKind = CraftsManager::maxNumberOfCraftedTools;
constexpr int kParts = 10;

using ToolName = WorldManager::ToolName;
using InstrumentType = WorldManager::InstrumentType;

nlohmann::json ReadScene(const std::string& name) {
    std::ifstream in(std::string(TUFTKINS_ASSET_DIR) + "/scenes/" + name + ".json");
    return nlohmann::json::parse(in);
}

// The real "Preload" split in two: its managers without the craft store, and the store (with its
// sprite table) on its own, so the bench makes the store once the world stands and times its load.
std::string PreloadPart(bool isStore) {
    nlohmann::json preload = ReadScene("Preload");
    nlohmann::json kept = nlohmann::json::array();
    for (const auto& object : preload["objects"])
        if ((object["name"] == "CraftsManager") == isStore) kept.push_back(object);
    preload["objects"] = kept;
    return preload.dump();
}

struct Kind {
    ToolName tool;
    const char* location;  // the registry its crafts rest in
    std::vector<std::string> fixed;
    std::vector<std::string> parts;  // cycled through for the pooled parts; none for the slot kinds
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {ToolName::Food, "StagePlayground", {"FoodBaseRound"},
         {"FoodTopTomato", "FoodTopCheese", "FoodTopOlive", "FoodTopMushroom", "FoodTopBasil", "FoodTopBerry"}},
        {ToolName::Plant, "Garden", {"PlantPotClay", "PlantBodyBush"},
         {"FlowerDaisy", "FlowerSun", "FlowerPink", "FlowerTulip", "FlowerBell"}},
        {ToolName::Mask, "Campfire", {"MaskFaceCat"},
         {"MaskLeafGreen", "MaskLeafRed", "MaskLeafYellow", "MaskLeafFern", "MaskLeafHeart"}},
        {ToolName::Lamp, "Campfire", {"LampFootRound", "LampMiddleTwisted", "LampTopDome"}, {}},
        {ToolName::Bowl, "Picnic", {"BowlBasketRound", "BowlHandleLoop", "BowlWheelsThree"}, {}},
        {ToolName::Instrument, "StagePlayground", {}, {}},
    };
    return kinds;
}

InstrumentType TypeOf(int number) { return static_cast<InstrumentType>(number % 3); }

CraftInfoPtr MakeRecord(const Kind& kind, int number) {
    if (kind.tool == ToolName::Instrument) {
        static const char* const typeParts[] = {"InstrumentHorn", "InstrumentStrings", "InstrumentRattle"};
        auto record = std::make_shared<InstrumentInfo>();
        record->type = TypeOf(number);
        record->order = static_cast<WorldManager::SoundOrder>(number % 5);
        record->partsSprites = std::vector<std::string>{"InstrumentBodyPear", typeParts[number % 3], "InstrumentSoundNote"};
        record->isSpawned = true;
        return record;
    }
    auto record = std::make_shared<CraftInfo>();
    std::vector<std::string> names = kind.fixed;
    if (!kind.parts.empty()) {
        std::vector<engine::Vector2> places;
        for (int part = 0; part < kParts; ++part) {
            names.push_back(kind.parts[static_cast<std::size_t>(part) % kind.parts.size()]);
            places.push_back({-0.4f + 0.09f * static_cast<float>(part), 0.1f * static_cast<float>(part % 3)});
        }
        record->partsGamePositions = places;
    }
    record->partsSprites = names;
    record->isSpawned = true;
    return record;
}

// The object file the crafts of a pool share: named after the template's object.
std::string ObjectFile(const Kind& kind, int number) {
    if (kind.tool != ToolName::Instrument) return "Crafted" + engine::EnumString(kind.tool);
    static const char* const files[] = {"CraftedHorns", "CraftedStrings", "CraftedRattles"};
    return files[number % 3];
}

// What an earlier run with every kind at its cap leaves on the device, written by a store of its
// own so that the game's store reads every file from the device.
void WriteSaves(const std::filesystem::path& dataFolder) {
    engine::SaveStore saves(dataFolder / "saves", dataFolder / "preferences.json");
    const engine::SaveSettings cache = engine::SaveSettings::Cache();
    std::vector<std::string> objectFiles;
    for (const Kind& kind : Kinds()) {
        std::vector<CraftInfoPtr> records;
        for (int number = 0; number < kPerKind; ++number) {
            records.push_back(MakeRecord(kind, number));
            const std::string file = ObjectFile(kind, number);
            const std::string prefix = file + std::to_string(number);
            for (const char* flag : {"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded", "_isBeingCarried"})
                saves.Write(prefix + flag, false, file, cache);
            saves.Write(prefix + "_position", engine::Vector3{-8 + 1.6f * static_cast<float>(number), -3.5f, 0}, file,
                        cache);
            saves.Write(prefix + "_locationID", std::string(kind.location), file, cache);
            saves.Write(prefix + "_sortingLayer", std::string("Playground"), file, cache);
            objectFiles.push_back(file);
        }
        const ToolCraftFile toolFile(kind.tool);
        toolFile.Write(saves, records, cache);
        saves.Store(toolFile.name());
    }
    for (const std::string& file : objectFiles) saves.Store(file);
}

// The game's boot managers and its "World" over those saves, with the store made afterwards.
class CraftedWorld {
public:
    CraftedWorld() : engine_("crafted-kinds", true) {
        engine::Engine& engine = *engine_;
        WriteSaves(engine.config().dataFolder);
        RegisterAllComponents(engine.registry());
        engine.scenes().RegisterSceneText("Preload", PreloadPart(false));
        engine.scenes().RegisterSceneText("Crafts", PreloadPart(true));
        engine.scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        engine.scenes().LoadScene("Preload", engine::LoadSceneMode::Single);
        Settle();
        engine.scenes().LoadScene("World", engine::LoadSceneMode::Single);
        Settle();
        engine.scenes().LoadSceneAsync("Crafts", engine::LoadSceneMode::Additive);
        Settle();
    }

    CraftsManager& store() const { return *CraftsManager::Instance(); }

    // Every kind holds its ten, each in the registry it was saved in, and every food, plant and
    // mask wears its ten parts.
    bool AllPlaced() const {
        for (const Kind& kind : Kinds()) {
            const auto& placed = store().allCraftedTools(kind.tool);
            if (placed.size() != static_cast<std::size_t>(kPerKind)) return false;
            for (const auto& craft : placed)
                if (!craft || !IsInSavedRegistry(*craft, kind) || PartsOn(*craft) != (kind.parts.empty() ? 0 : kParts))
                    return false;
        }
        return true;
    }

private:
    static bool IsInSavedRegistry(const MovableObject& craft, const Kind& kind) {
        const DraggablesManager* registry = craft.scriptDraggablesManager.Get();
        return craft.object().activeInHierarchy() && registry && engine::EnumName(registry->area) == kind.location &&
               craft.transform().parent() == &registry->transform();
    }
    static int PartsOn(const MovableObject& craft) {
        if (const auto* food = dynamic_cast<const Food*>(&craft)) return static_cast<int>(food->parts().size());
        if (const auto* plant = dynamic_cast<const Plant*>(&craft)) return static_cast<int>(plant->flowers().size());
        if (const auto* mask = dynamic_cast<const Mask*>(&craft)) return static_cast<int>(mask->leaves().size());
        return 0;
    }
    void Settle() {
        for (int i = 0; i < 200 && engine_->scenes().HasPendingOperations(); ++i) engine_->StepFixed();
    }

    bench::BenchEngine engine_;
};

// The first load of a run: every file read from the device, 60 copies and 300 parts from the
// world's pools, each craft's look and place, and allDataLoaded, in which every object of the
// world reads its state and the houses put their food down.
void BM_CraftStoreLoadsTheRealKindsAtTheCap(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<CraftedWorld>();
        state.ResumeTiming();
        world->store().LoadingScenesFinished();
        state.PauseTiming();
        if (!world->AllPlaced()) state.SkipWithError("a kind is not fully placed");
        world.reset();
        state.ResumeTiming();
    }
    state.counters["crafts"] = 6 * kPerKind;
}
BENCHMARK(BM_CraftStoreLoadsTheRealKindsAtTheCap)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

// Opening a tool workshop over the real "World": the frame of the key's drop, in which the world
// pauses and every changed object stores its file, and the frame in which the workshop scene
// arrives over the world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FoodWorkshop.h"
#include "bench/FrontEndBoot.h"
#include "core/objects/MovableObject.h"
#include "crafting/store/CraftsManager.h"
#include "objects/keys/Key.h"
#include "platform/render/RenderService.h"

namespace {

constexpr int kChangedObjects = 20;

using bench::FoodKey;
using bench::FoodKeyhole;

// Props of the world that are no key, each of which will have something to store.
std::vector<MovableObject*> Props(engine::Engine& engine) {
    std::vector<MovableObject*> props;
    for (MovableObject* prop : engine.FindObjectsOfType<MovableObject>())
        if (!dynamic_cast<Key*>(prop) && prop->transform().parent() && props.size() < kChangedObjects) props.push_back(prop);
    return props;
}

void CloseWorkshop(bench::FrontEnd& game) {
    FoodKeyhole(game.engine()).CloseTool();
    game.Settle();
}

double Milliseconds(std::chrono::steady_clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

void BM_DropOpeningTheWorkshopStoringTwentyChangedObjects(benchmark::State& state) {
    bench::FrontEnd game("World");
    engine::Engine& engine = game.engine();
    const std::vector<MovableObject*> props = Props(engine);
    if (props.size() < kChangedObjects) state.SkipWithError("the world has fewer than 20 props");
    for (auto _ : state) {
        state.PauseTiming();
        for (MovableObject* prop : props) prop->CacheState();
        engine.StepFixed();
        engine.StepFixed();
        state.ResumeTiming();
        FoodKeyhole(engine).OpenTool(FoodKey(engine));
        game.Frame();
        state.PauseTiming();
        game.Settle();
        CloseWorkshop(game);
        state.ResumeTiming();
    }
    state.counters["changed_objects"] = static_cast<double>(props.size());
}
BENCHMARK(BM_DropOpeningTheWorkshopStoringTwentyChangedObjects)->Unit(benchmark::kMillisecond)->Iterations(20);

// Ten foods of a base and ten fillings each, as a child who filled every tile made them.
void MakeTenFoods() {
    CraftsManager& store = *CraftsManager::Instance();
    const std::vector<std::string> fillings{"FoodTopTomato", "FoodTopCheese", "FoodTopOlive", "FoodTopMushroom", "FoodTopBasil"};
    for (int craft = 0; craft < CraftsManager::maxNumberOfCraftedTools; ++craft) {
        auto record = std::make_shared<CraftInfo>();
        record->partsSprites = std::vector<std::string>{"FoodBaseCake"};
        record->partsUIPositions.emplace();
        record->partsGamePositions.emplace();
        for (int part = 0; part < 10; ++part) {
            record->partsSprites->push_back(fillings[static_cast<std::size_t>(part) % fillings.size()]);
            record->partsUIPositions->push_back({float(part * 6 - 30), float(part % 3 * 8 - 8)});
            record->partsGamePositions->push_back({float(part * 6 - 30) / 100, float(part % 3 * 8 - 8) / 100});
        }
        store.AddTool(record, WorldManager::ToolName::Food, false);
    }
}

// The frame that completes the load, which makes and fills the tiles; the first one also reads
// the workshop's sprites.
void FrameLoadingTheFoodWorkshop(benchmark::State& state, bool withTenCrafts) {
    bench::FrontEnd game("World");
    engine::Engine& engine = game.engine();
    if (withTenCrafts) MakeTenFoods();
    double first = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FoodKeyhole(engine).OpenTool(FoodKey(engine));
        game.Frame();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        game.Frame();
        if (first == 0) first = Milliseconds(std::chrono::steady_clock::now() - start);
        state.PauseTiming();
        if (!engine.scenes().GetSceneByName("FoodTool")) state.SkipWithError("the workshop did not load in that frame");
        CloseWorkshop(game);
        state.ResumeTiming();
    }
    state.counters["first_ms"] = first;
}
void BM_FrameLoadingTheFoodWorkshop(benchmark::State& state) { FrameLoadingTheFoodWorkshop(state, false); }
BENCHMARK(BM_FrameLoadingTheFoodWorkshop)->Unit(benchmark::kMillisecond)->Iterations(20);
void BM_FrameLoadingTheFoodWorkshopWithTenCrafts(benchmark::State& state) { FrameLoadingTheFoodWorkshop(state, true); }
BENCHMARK(BM_FrameLoadingTheFoodWorkshopWithTenCrafts)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// Opening a tool workshop over the real "World": the frame of the key's drop, in which the world
// pauses and every changed object stores its file, and the frame in which the workshop scene
// arrives over the world.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/FrontEndBoot.h"
#include "core/objects/MovableObject.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/render/RenderService.h"

namespace {

constexpr int kChangedObjects = 20;

Keyhole& FoodKeyhole(engine::Engine& engine) {
    for (Keyhole* keyhole : engine.FindObjectsOfType<Keyhole>())
        if (keyhole->tool() == WorldManager::ToolName::Food) return *keyhole;
    throw std::runtime_error("the world has no food keyhole");
}

Key& FoodKey(engine::Engine& engine) {
    for (Key* key : engine.FindObjectsOfType<Key>())
        if (key->tool() == WorldManager::ToolName::Food) return *key;
    throw std::runtime_error("the world has no food key");
}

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

// The frame that completes the load; the first one also reads the workshop's sprites.
void BM_FrameLoadingTheFoodWorkshop(benchmark::State& state) {
    bench::FrontEnd game("World");
    engine::Engine& engine = game.engine();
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
BENCHMARK(BM_FrameLoadingTheFoodWorkshop)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

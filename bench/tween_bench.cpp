/*
 * Times the tween service alone: the timed loop advances it directly by a thirtieth per pass
 * instead of stepping the engine. Half the tweens move objects, the other half drive plain floats.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr int kTweens = 2000;

// One tween phase with 2,000 running tweens: half moves, half fades of a value, all eased.
void BM_AdvanceTwoThousandTweensOneFrame(benchmark::State& state) {
    bench::BenchEngine bench("tween", true);
    engine::Engine& engine = *bench;
    // Sized once and never grown, because the tween callbacks keep references to its elements.
    std::vector<float> values(kTweens / 2);
    for (int i = 0; i < kTweens / 2; ++i) {
        engine::Object* o = engine.CreateObject("Moving");
        // At 1/30 per pass, a length of 1e6 lasts about 30 million passes, so the tweens keep
        // running.
        engine::Tweens::Move(o->transform(), {10, 5, 0}, 1e6f).SetEase(engine::Ease::InOutSine);
        float& v = values[i];
        engine::Tweens::Value(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1, 1e6f).SetEase(engine::Ease::OutQuad);
    }
    engine::Tweener& tweener = engine::Tweener::Current();
    for (auto _ : state) tweener.Advance(1.0f / 30);
    state.counters["tweens"] = static_cast<double>(tweener.activeCount());
}
BENCHMARK(BM_AdvanceTwoThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

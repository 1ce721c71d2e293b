#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"

namespace {

// A component with real per-frame work, so the frame measures calls, not an empty loop.
class Ticker : public engine::Component {
public:
    int ticks = 0;

protected:
    void Update() override { benchmark::DoNotOptimize(++ticks); }
};

constexpr int kObjects = 5000;

// One frame with 5,000 active objects carrying two updating components each.
void BM_FrameOfFiveThousandObjects(benchmark::State& state) {
    bench::BenchEngine bench("frame");
    engine::Engine& engine = *bench;
    std::vector<Ticker*> tickers;
    for (int i = 0; i < kObjects; ++i) {
        engine::Object* o = engine.CreateObject("Object " + std::to_string(i));
        tickers.push_back(o->AddComponent<Ticker>());
        tickers.push_back(o->AddComponent<Ticker>());
    }
    engine.StepFixed();  // the first-frame calls are not part of a steady frame
    for (auto _ : state) engine.StepFixed();

    long updates = 0;
    for (const Ticker* t : tickers) updates += t->ticks;
    state.counters["updates/frame"] = static_cast<double>(updates) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FrameOfFiveThousandObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

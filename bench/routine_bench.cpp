/*
 * Times one engine frame in which a large crowd of coroutines wakes up. A thousand objects each
 * start ten endless routines that count their own resumes, and the timed loop only steps the
 * engine. The counts are then summed and divided by the frames run, so the report shows whether
 * the routines really woke.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/routine/Routine.h"

namespace {

class Waiter : public engine::Component {
public:
    long resumes = 0;
    engine::Routine EveryFrame() {
        for (;;) {
            co_await engine::nextFrame();
            ++resumes;
        }
    }
};

constexpr int kRoutines = 10000;
constexpr int kRoutinesPerOwner = 10;

// One frame that resumes 10,000 routines waiting for it (and nothing else of note).
void BM_FrameResumingTenThousandRoutines(benchmark::State& state) {
    bench::BenchEngine bench("routine");
    engine::Engine& engine = *bench;
    std::vector<Waiter*> waiters;
    for (int i = 0; i < kRoutines / kRoutinesPerOwner; ++i) {
        auto* waiter = engine.CreateObject("Waiter " + std::to_string(i))->AddComponent<Waiter>();
        for (int r = 0; r < kRoutinesPerOwner; ++r) waiter->StartRoutine("tick", waiter->EveryFrame());
        waiters.push_back(waiter);
    }
    engine.StepFixed();
    for (auto _ : state) engine.StepFixed();

    long resumes = 0;
    for (const Waiter* w : waiters) resumes += w->resumes;
    // The untimed step before the loop adds to the same counts, hence the extra frame in the
    // divisor.
    state.counters["resumed/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FrameResumingTenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

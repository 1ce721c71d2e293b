#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>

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
    const auto dataFolder =
        std::filesystem::temp_directory_path() / ("tuftkins-bench-routine-" + std::to_string(getpid()));
    engine::Log::SetEcho(false);
    {
        engine::EngineConfig config;
        config.dataFolder = dataFolder;
        engine::Engine engine(std::move(config));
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
        state.counters["resumed/frame"] = static_cast<double>(resumes) / static_cast<double>(state.iterations() + 1);
    }
    std::filesystem::remove_all(dataFolder);
}
BENCHMARK(BM_FrameResumingTenThousandRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

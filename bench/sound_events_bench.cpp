#include <benchmark/benchmark.h>

#include <string>

#include "core/audio/AudioManager.h"
#include "core/audio/SoundClipAssets.h"
#include "game/Registration.h"
#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"

namespace {

// The real boot scene's catalogue, loaded next to nothing else (so no main menu follows).
struct BootedSounds {
    bench::BenchEngine engine{"sounds", true};

    BootedSounds() {
        RegisterAllComponents(engine->registry());
        auto loading = engine->scenes().LoadSceneAsync("Preload", engine::LoadSceneMode::Additive);
        while (!loading->isDone()) engine->StepFixed();
    }
};

// A play by name of the catalogue's last event while its only source is busy with that clip:
// the linear lookup, the pool walk and the overtaking rule, nothing restarted.
void BM_PlayLastEventOfTheCatalogueWhileBusy(benchmark::State& state) {
    BootedSounds sounds;
    const std::string name = SoundClipAssets::Instance()->GetAllEvents().back().eventName;
    AudioManager::PlaySound(name, nullptr);
    for (auto _ : state) benchmark::DoNotOptimize(AudioManager::PlaySound(name, nullptr));
}
BENCHMARK(BM_PlayLastEventOfTheCatalogueWhileBusy);

// One frame of the engine with a source of every event busy (their return routines waiting).
void BM_FrameWithEveryEventSounding(benchmark::State& state) {
    BootedSounds sounds;
    for (const auto& event : SoundClipAssets::Instance()->GetAllEvents()) AudioManager::PlaySound(event.eventName, true, 0, nullptr);
    for (auto _ : state) sounds.engine->StepFixed();
}
BENCHMARK(BM_FrameWithEveryEventSounding)->Unit(benchmark::kMicrosecond);

}  // namespace

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/render/Camera.h"

namespace {

constexpr int kSources = 64;
constexpr std::size_t kDeviceBlock = 512;

engine::AudioClipPtr ToneClip() {
    std::vector<float> samples(engine::AudioClip::kMixRate);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.1f * std::sin(0.05f * static_cast<float>(i));
    return engine::AudioClip::FromSamples("tone", samples, 1, engine::AudioClip::kMixRate);
}

// One second of sound from 64 looping voices, in the blocks the sound device asks for; the time
// per iteration is the share of each second of play that mixing takes.
void BM_MixSixtyFourVoicesForOneSecond(benchmark::State& state) {
    engine::VoiceMixer mixer;
    std::vector<std::shared_ptr<engine::Voice>> voices;
    const engine::AudioClipPtr clip = ToneClip();
    for (int i = 0; i < kSources; ++i) {
        voices.push_back(mixer.NewVoice());
        mixer.With(*voices.back(), [&](engine::Voice& v) {
            v.clip = clip;
            v.loop = v.playing = true;
            v.position = static_cast<std::size_t>(i) * 700;
            v.gain = v.appliedGain = 0.5f;
        });
    }
    std::vector<float> block(kDeviceBlock * engine::AudioClip::kMixChannels);
    for (auto _ : state) {
        for (std::size_t done = 0; done < engine::AudioClip::kMixRate; done += kDeviceBlock) mixer.Render(block.data(), kDeviceBlock);
        benchmark::DoNotOptimize(block.data());
    }
}
BENCHMARK(BM_MixSixtyFourVoicesForOneSecond)->Unit(benchmark::kMillisecond);

// The same second through the headless engine: 30 frames, each giving 64 spatial sources their
// gains and rendering the frame's sound offline.
void BM_HeadlessSecondWithSixtyFourSources(benchmark::State& state) {
    bench::BenchEngine bench("audio", true);
    engine::Engine& engine = *bench;
    engine.CreateObject("Main Camera")->AddComponent<engine::Camera>();
    const engine::AudioClipPtr clip = ToneClip();
    for (int i = 0; i < kSources; ++i) {
        engine::Object* o = engine.CreateObject("Source");
        o->transform().SetPosition({static_cast<float>(i % 8), static_cast<float>(i / 8), 0});
        auto* source = o->AddComponent<engine::AudioSource>([&](engine::AudioSource& s) {
            s.clip = clip;
            s.loop = true;
            s.spatialBlend = 1;
        });
        source->Play();
    }
    engine.StepFixed();
    for (auto _ : state)
        for (int frame = 0; frame < engine.clock().targetFrameRate(); ++frame) engine.StepFixed();
}
BENCHMARK(BM_HeadlessSecondWithSixtyFourSources)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times the software renderer alone on a fixed, crowded scene. One shared sprite picture is built
 * in memory, then sprites and lights are placed by arithmetic on their index, so each run draws
 * the same scene. The engine steps once before timing; the measured loop only nudges a sprite and
 * draws.
 */
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/RenderService.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kSprites = 500;
constexpr int kLights = 20;

// A 64x64 round picture with a clear border, like a small game sprite.
engine::SpritePtr RoundSprite() {
    auto t = std::make_shared<engine::Texture>();
    t->Resize(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const int dx = x - 32, dy = y - 32;
            std::uint8_t* p = &t->rgba[(y * 64 + x) * 4];
            p[0] = static_cast<std::uint8_t>(4 * x), p[1] = static_cast<std::uint8_t>(4 * y), p[2] = 180;
            // Opaque strictly inside 30 pixels of (32, 32), so columns 3 to 61 of the middle row
            // show and the rest of it stays clear.
            p[3] = dx * dx + dy * dy < 30 * 30 ? 255 : 0;
        }
    return engine::MakeSprite("Round", t);
}

// One software-drawn 1280x720 frame: 500 sprites (46 pixels across, turned and tinted) over
// several sorting layers, 20 point lights and a global one.
void BM_SoftwareFrame1280x720(benchmark::State& state) {
    bench::BenchEngine bench("render");
    engine::Engine& engine = *bench;
    engine.screen() = {1280, 720};
    // Declared after the engine it is built on, so it is destroyed first.
    engine::RenderService render(engine);
    const engine::SpritePtr sprite = RoundSprite();
    engine.CreateObject("Camera")->AddComponent<engine::Camera>();
    const char* layers[] = {"Background", "Lake", "Playground", "Default"};
    for (int i = 0; i < kSprites; ++i) {
        engine::Object* o = engine.CreateObject("Sprite");
        // The remainders scatter sprites over x -8.5 to 8.4 and y -4.7 to 4.6 without randomness:
        // i = 5 gives 15 and 77, hence (-7, 3).
        o->transform().SetLocalPosition({-8.5f + (i * 37 % 170) / 10.0f, -4.7f + (i * 53 % 94) / 10.0f, 0});
        o->transform().SetLocalRotation(static_cast<float>(i * 7 % 360));
        o->AddComponent<engine::SpriteRenderer>([&](engine::SpriteRenderer& r) {
            r.sprite = sprite;
            // Every fifth sprite is translucent, so 100 of the 500 need blending.
            r.color = {1, 0.9f, 0.8f, i % 5 == 0 ? 0.6f : 1.0f};
            r.sortingLayerName = layers[i % 4];
            r.sortingOrder = i % 7;
        });
    }
    engine.CreateObject("Sun")->AddComponent<engine::Light2D>(
        [](engine::Light2D& l) { l.lightType = engine::Light2D::LightType::Global, l.intensity = 0.4f; });
    for (int i = 0; i < kLights; ++i) {
        engine::Object* o = engine.CreateObject("Lamp");
        // Five columns by four rows; the integer division picks the row, so lamp 7 stands at (0,
        // -1.3).
        o->transform().SetLocalPosition({-8 + (i % 5) * 4.0f, -4 + (i / 5) * 2.7f, 0});
        o->AddComponent<engine::Light2D>([](engine::Light2D& l) {
            l.pointLightInnerRadius = 0.5f;
            l.pointLightOuterRadius = 2;
            l.color = {1, 0.8f, 0.5f};
        });
    }
    engine.StepFixed();
    // One sprite moves a little every frame, so every frame is drawn anew.
    engine::Transform& moving = engine.FindObject("Sprite")->transform();
    float sway = 0.01f;
    for (auto _ : state) {
        // The sign flips before each move, so the sprite alternates between two places and never
        // drifts.
        sway = -sway;
        moving.SetLocalPosition(moving.localPosition() + engine::Vector3{sway, 0, 0});
        benchmark::DoNotOptimize(render.DrawFrame().rgba.data());
    }
    state.counters["frames drawn"] = static_cast<double>(render.framesDrawn());
}
// Wall time, and the processor time of every thread together.
BENCHMARK(BM_SoftwareFrame1280x720)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

// Frames of the real "World" (all eleven parts and whatever they hold) at the game's 1920x1080
// picture: the engine's step and the drawing together, as the window runs them. Each case reports
// wall time ("Time") and the processor time of every thread of the process ("CPU"), the memory
// resident once the world has loaded, and the process's peak (which includes the sound the headless
// driver keeps, up to a minute of it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "bench/BenchEngine.h"
#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformServices.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderService.h"

namespace {

constexpr float kStripWidth = 11 * 19.2f;
// A quick swipe: two screens a second at 30 frames per second.
constexpr float kSwipePerFrame = 2 * 19.2f / 30;

// A sign on a world canvas, a plate and a line of text, hung under the camera so it stays in view.
constexpr const char* kSign = R"({"objects": [
  {"name": "Sign", "position": [4, 2.5, 10], "scale": [0.01, 0.01, 1], "components": [
     {"type": "RectTransform", "sizeDelta": [600, 200]},
     {"type": "Canvas", "renderMode": "WorldSpace", "sortingLayerName": "Default"}], "children": [
    {"name": "Plate", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "Image", "color": [1, 0.95, 0.8, 0.9]}]},
    {"name": "Words", "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
       {"type": "TextLabel", "text": "Hello, <b>Lumsa</b>!", "fontSize": 70, "color": [0.3, 0.2, 0.1, 1],
        "horizontalAlignment": "Center", "verticalAlignment": "Middle"}]}]}
]})";

// The memory the process holds now, from /proc.
double ResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;)
        if (word == "VmRSS:") {
            double kilobytes = 0;
            status >> kilobytes;
            return kilobytes / 1024;
        }
    return 0;
}

class WorldFrames {
public:
    explicit WorldFrames(bool withSign) : bench_("world") {
        engine::Engine& engine = *bench_;
        engine.screen() = {1920, 1080};
        RegisterAllComponents(engine.registry());
        engine::InstallPlatformServices(engine, {.headless = true});
        engine.scenes().LoadScene("World");
        for (int i = 0; i < 100 && engine.scenes().HasPendingOperations(); ++i) engine.StepFixed();
        camera_ = &engine::Camera::main()->transform();
        if (withSign) HangSign();
        render_ = engine.GetService<engine::RenderService>();
        Frame();
        loadedMegabytes = ResidentMegabytes();
    }

    // One frame as the window runs it: the engine's step, then the picture.
    void Frame() {
        bench_->StepFixed();
        benchmark::DoNotOptimize(render_->DrawFrame().rgba.data());
    }

    // The camera glides along the strip and starts again at its beginning.
    void MoveCamera() { MoveCameraBy(kSwipePerFrame); }
    void MoveCameraBy(float units) {
        engine::Vector3 at = camera_->position();
        at.x += units;
        if (at.x > kStripWidth - 19.2f) at.x = 0;
        camera_->SetPosition(at);
    }
    double loadedMegabytes = 0;

private:
    void HangSign() {
        engine::Engine& engine = *bench_;
        engine.scenes().RegisterSceneText("BenchSign", kSign);
        engine.scenes().LoadScene("BenchSign", engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && engine.scenes().HasPendingOperations(); ++i) engine.StepFixed();
        engine.FindObject("Sign")->transform().SetParent(camera_, false);
    }

    bench::BenchEngine bench_;
    engine::Transform* camera_ = nullptr;
    engine::RenderService* render_ = nullptr;
};

void ReportMemory(benchmark::State& state, const WorldFrames& world) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["loaded_MB"] = world.loadedMegabytes;
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// Nothing moves: the child only looks, and the picture of the last frame stays.
void BM_WorldFrameStill(benchmark::State& state) {
    WorldFrames world(false);
    for (auto _ : state) world.Frame();
    ReportMemory(state, world);
}
BENCHMARK(BM_WorldFrameStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same picture drawn anew every frame: the camera shifts by a hundredth of a pixel and back.
void BM_WorldFrameStillDrawnAnew(benchmark::State& state) {
    WorldFrames world(false);
    float shift = 1e-4f;
    for (auto _ : state) {
        shift = -shift;
        world.MoveCameraBy(shift);
        world.Frame();
    }
    ReportMemory(state, world);
}
BENCHMARK(BM_WorldFrameStillDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The camera moves every frame, across every part of the strip; with a sign, a world canvas of
// text stays in view.
void GlideFrames(benchmark::State& state, bool withSign) {
    WorldFrames world(withSign);
    for (auto _ : state) {
        world.MoveCamera();
        world.Frame();
    }
    ReportMemory(state, world);
}
void BM_WorldFrameCameraMoving(benchmark::State& state) { GlideFrames(state, false); }
BENCHMARK(BM_WorldFrameCameraMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_WorldFrameCameraMovingWithCanvas(benchmark::State& state) { GlideFrames(state, true); }
BENCHMARK(BM_WorldFrameCameraMovingWithCanvas)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

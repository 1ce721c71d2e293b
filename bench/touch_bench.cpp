#include <benchmark/benchmark.h>

#include <vector>

#include "bench/BenchEngine.h"
#include "bench/Fingers.h"
#include "platform/app/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/input/PointerHandlers.h"
#include "platform/input/TouchInput.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"

namespace {

constexpr int kFingers = 10;
constexpr int kColumns = 40;
constexpr int kRows = 25;  // 1,000 drawn colliders behind the dragged ones

// Puts its object under the finger that drags it, as the game's draggable objects do. It keeps
// its camera: Camera::main() looks through every object.
class Follower : public engine::Component, public engine::IDragHandler {
public:
    engine::Camera* camera = nullptr;
    void OnDrag(engine::PointerEventData& e) override {
        transform().SetPosition(camera->ScreenToWorldPoint({e.position.x, e.position.y, 0}));
    }
};

engine::Object* DrawnBox(engine::Engine& engine, engine::Vector3 at, float size, int order) {
    engine::Object* o = engine.CreateObject("Box");
    o->transform().SetPosition(at);
    o->AddComponent<engine::BoxCollider2D>([size](auto& box) { box.SetSize({size, size}); });
    o->AddComponent<engine::SpriteRenderer>([order](auto& sprite) { sprite.sortingOrder = order; });
    return o;
}

// The platform services, a camera, an event system, a grid of 1,000 drawn colliders and ten
// drawn objects in a row, each held by its own finger past the drag threshold.
class TouchWorld {
public:
    TouchWorld() : engine_("touch", true), fingers_(*engine_) {
        engine::Object* camera = engine_->CreateObject("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        engine_->CreateObject("Events")->AddComponent<engine::EventSystem>();
        for (int row = 0; row < kRows; ++row)
            for (int column = 0; column < kColumns; ++column)
                DrawnBox(*engine_, {-8.5f + column * 0.44f, -4.8f + row * 0.4f, 0}, 0.4f, -1);
        for (int i = 0; i < kFingers; ++i) {
            const engine::Vector3 at{-6.75f + 1.5f * i, 0, 0};
            DrawnBox(*engine_, at, 1, 10)->AddComponent<Follower>()->camera = engine::Camera::main();
            fingers_.Add(ScreenOf(at));
        }
        engine_->StepFixed();
        fingers_.PressAll();
        engine_->StepFixed();
        MoveAll(20);
    }

    // Every finger moves sideways by `pixels`, then one frame runs.
    void MoveAll(float pixels) {
        fingers_.SlideAll(pixels);
        engine_->StepFixed();
    }
    // Every finger moves sideways by `pixels`, then only the touch service's input phase runs.
    void MoveAllInputOnly(float pixels) {
        fingers_.SlideAll(pixels);
        engine_->GetService<engine::TouchInput>()->BeginFrame();
    }

private:
    static engine::Vector2 ScreenOf(engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world).XY(); }

    bench::BenchEngine engine_;
    bench::Fingers fingers_;
};

// One frame in which ten fingers each drag an object over the grid (moving back and forth).
void BM_FrameOfTenFingersDragging(benchmark::State& state) {
    TouchWorld world;
    bench::SwayEveryIteration(state, [&world](float step) { world.MoveAll(step); });
}
BENCHMARK(BM_FrameOfTenFingersDragging)->Unit(benchmark::kMicrosecond);

// The touch work alone of such a frame: the moves, the collider sync and the drag deliveries.
void BM_InputPhaseOfTenFingersDragging(benchmark::State& state) {
    TouchWorld world;
    bench::SwayEveryIteration(state, [&world](float step) { world.MoveAllInputOnly(step); });
}
BENCHMARK(BM_InputPhaseOfTenFingersDragging)->Unit(benchmark::kMicrosecond);

}  // namespace

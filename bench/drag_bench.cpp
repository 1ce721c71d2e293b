#include <benchmark/benchmark.h>

#include <bit>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/Fingers.h"
#include "core/objects/DraggableObject.h"
#include "core/world/StandingArea.h"
#include "core/world/StandingAreasManager.h"
#include "platform/app/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"

namespace {

constexpr int kObjects = 300;
constexpr int kFalling = 100;
constexpr int kFingers = 10;
constexpr int kAreas = 60;  // about as many as the world's parts and houses hold

// A prop whose hooks do nothing beyond what the drag system itself does, so the frame measures
// the touches, the falls and the ground tests.
class BenchProp : public DraggableObject {
public:
    void WhileDragging() override {}
    void OnObjectDrag(bool, DraggableObject*) override {}
    void PlaceObjectInWater(StandingArea*) override {}
    void PlaceObjectInside(StandingArea*, bool) override {}
    void PlaceObjectOutside(StandingArea*, bool) override {}
    void BringObjectInFront() override {}
    void BringToStartingLayer() override {}
    bool PlacedOnHotSpot() override { return false; }
    bool RemovedFromHotSpot() override { return false; }
    bool PlacedOnCarrier() override { return false; }
    bool RemovedFromCarrier() override { return false; }
    void SpecificObjectEnabled() override {}
    void SpecificObjectDisabled() override {}
    void LoadSavedState() override {}
    bool IsInFrontOfTuftkin() override { return false; }
    void StartFalling() { isStandingOnGround = false; }
};

// The platform services, a camera, an event system, 60 ground areas along the bottom of the
// screen and 300 props with two standing points each: 100 fall through a gap between the areas
// (and keep coming back from below the screen), 10 are dragged by their own fingers, the rest rest.
class DragWorld {
public:
    DragWorld() : engine_("drag", true), fingers_(*engine_) {
        engine::Object* camera = engine_->CreateObject("Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
        // Presses reach the props, never the areas.
        engine_->CreateObject("Events")->AddComponent<engine::EventSystem>(
            [](auto& events) { events.eventMask.value = ~engine::LayerMask::GetMask({"Stand area"}); });
        engine_->CreateObject("Ground")->AddComponent<StandingAreasManager>();
        // Areas on the left three quarters of the screen; the right quarter is a gap to fall through.
        for (int i = 0; i < kAreas; ++i) Area({-8.8f + i * 0.2f, -4.5f, 0});
        for (int i = 0; i < kObjects; ++i) props_.push_back(&Prop(PlaceOf(i)));
        WorldManager::allDataLoaded.Raise();
        for (int i = 0; i < kFalling; ++i) props_[static_cast<std::size_t>(i)]->StartFalling();
        engine_->StepFixed();
        for (int i = 0; i < kFingers; ++i)
            fingers_.Add(ScreenOf(props_[static_cast<std::size_t>(kFalling + i)]->transform().position()));
        fingers_.PressAll();
        engine_->StepFixed();
        MoveAll(20);
    }
    // Every finger moves sideways by `pixels`, then one frame runs.
    void MoveAll(float pixels) {
        fingers_.SlideAll(pixels);
        engine_->StepFixed();
    }

private:
    static engine::Vector3 PlaceOf(int i) {
        if (i < kFalling) return {6 + (i % 10) * 0.25f, 2 + (i / 10) * 0.2f, 0};
        if (i < kFalling + kFingers) return {-6.75f + 1.5f * (i - kFalling), 1, 0};
        return {-8.5f + ((i - kFalling - kFingers) % 48) * 0.25f, -4.5f, 0};
    }
    void Area(engine::Vector3 at) {
        engine::Object* area = engine_->CreateObject("Area");
        area->SetLayer(std::countr_zero(static_cast<unsigned>(engine::LayerMask::GetMask({"Stand area"}))));
        area->transform().SetPosition(at);
        area->AddComponent<engine::BoxCollider2D>([](auto& box) { box.SetSize({0.2f, 1}); });
        area->AddComponent<StandingArea>();
    }
    BenchProp& Prop(engine::Vector3 at) {
        engine::Object* prop = engine_->CreateObject("Prop");
        prop->transform().SetPosition(at);
        std::vector<engine::Ref<engine::Transform>> points;
        for (float x : {-0.1f, 0.1f}) {
            engine::Object* point = engine_->CreateObject("Point", &prop->transform());
            point->transform().SetLocalPosition({x, -0.3f, 0});
            points.emplace_back(&point->transform());
        }
        prop->AddComponent<engine::BoxCollider2D>([](auto& box) { box.SetSize({0.4f, 0.6f}); });
        return *prop->AddComponent<BenchProp>([&](BenchProp& added) { added.standingPoints = points; });
    }
    static engine::Vector2 ScreenOf(engine::Vector3 world) { return engine::Camera::main()->WorldToScreenPoint(world).XY(); }

    bench::BenchEngine engine_;
    bench::Fingers fingers_;
    std::vector<BenchProp*> props_;
};

// One frame: ten fingers drag ten props back and forth while a hundred props fall.
void BM_FrameOfThreeHundredDraggables(benchmark::State& state) {
    DragWorld world;
    bench::SwayEveryIteration(state, [&world](float step) { world.MoveAll(step); });
}
BENCHMARK(BM_FrameOfThreeHundredDraggables)->Unit(benchmark::kMicrosecond);

}  // namespace

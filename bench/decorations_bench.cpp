// A decoration step open over the real "World": the frame of a decoration's drop, in which its twin
// takes the decoration's shape and, after that frame's physics step, tests what it overlaps among
// the colliders of the paused world; and a still frame of the same step for comparison.
#include <benchmark/benchmark.h>

#include "bench/FrontEndBoot.h"
#include "core/world/WorldManager.h"
#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/FreeStepController.h"
#include "platform/input/FingerEvent.h"
#include "platform/render/Camera.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

// The workshop controller's part that the decoration area calls.
class BenchController : public FreeStepController {
public:
    void ToggleNextPartButton(bool) override {}
    WorldManager::StorystarterName GetStorystarterTool() const override { return WorldManager::StorystarterName::Balloon; }
    engine::Canvas* craftingCanvas() const override { return nullptr; }
};

// The balloon's decoration step at the size of the real one: a shelf decoration, the base picture
// over "Base", the stage edge and ten twins; a canvas unit is a screen pixel at 1920x1080.
constexpr const char* kStep = R"({"objects": [
  {"name": "StoryController", "components": [{"type": "BenchController"}]},
  {"name": "MakingCanvas", "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
     {"type": "Canvas", "renderMode": "WorldSpace", "sortingOrder": 100}], "children": [
    {"name": "Bow", "components": [{"type": "RectTransform", "anchoredPosition": [-300, -300], "sizeDelta": [120, 120]},
       {"type": "Image", "sprite": "BalloonBaseRed"}, {"type": "DecorationPart"}]},
    {"name": "BaseImage", "components": [{"type": "RectTransform", "anchoredPosition": [0, 100], "sizeDelta": [400, 400]},
       {"type": "Image", "sprite": "BalloonBaseRed"},
       {"type": "DecorationArea", "decorationTemplate": "MakingCanvas/Stage/DecorationTemplate",
        "decorationPointerTemplate": "TwinHolder/TwinTemplate"}]},
    {"name": "Stage", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [
       {"name": "DecorationTemplate", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "DecorationPart"}]}]}]},
  {"name": "Base", "layer": "UI", "components": [{"type": "PolygonCollider2D", "paths": [[[-2, -1], [2, -1], [2, 3], [-2, 3]]]}]},
  {"name": "Edge", "layer": "UI", "components": [{"type": "EdgeCollider2D", "points": [[-8, -5], [-8, 5], [8, 5], [8, -5]], "isTrigger": true},
     {"type": "StageEdge"}]},
  {"name": "TwinHolder", "children": [{"name": "TwinTemplate", "layer": "UI",
     "components": [{"type": "SpriteRenderer"}, {"type": "PolygonCollider2D"}, {"type": "DecorationPointer"}]}]}]})";

class DecorationStep {
public:
    DecorationStep() : game_("World") {
        engine::Engine& engine = game_.engine();
        // As a workshop opening does: the camera no longer follows a finger.
        WorldManager::Instance()->SetGamePaused(true);
        engine.registry().Register<BenchController>("BenchController");
        engine.scenes().RegisterSceneText("DecorationStep", kStep);
        engine.scenes().LoadSceneAsync("DecorationStep", engine::LoadSceneMode::Additive);
        game_.Settle();
        const engine::Camera* camera = engine::Camera::main();
        const float x = camera ? camera->transform().position().x : 0;
        for (engine::Object* root : engine.scenes().GetSceneByName("DecorationStep")->GetRootObjects())
            root->transform().SetPosition({x, 0, 0});
        area_ = engine.FindObject("BaseImage")->GetComponent<DecorationArea>();
        shelf_ = engine.FindObject("Bow")->GetComponent<engine::RectTransform>();
        game_.Settle();
    }

    engine::Engine& engine() { return game_.engine(); }
    DecorationArea& area() { return *area_; }
    // The shelf decoration's finger, carried over the base, not yet let go.
    engine::Vector2 CarryOverTheBase() {
        const engine::Vector2 from = shelf_->ScreenRect().center(), to{960, 640};
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 1, from});
        engine().StepFixed();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, 1, to});
        engine().StepFixed();
        return to;
    }

private:
    bench::FrontEnd game_;
    DecorationArea* area_ = nullptr;
    engine::RectTransform* shelf_ = nullptr;
};

void BM_DecorationDropOverTheWorld(benchmark::State& state) {
    DecorationStep step;
    int placed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const engine::Vector2 at = step.CarryOverTheBase();
        engine::QueueFingerEvent(step.engine(), {engine::FingerEvent::Kind::Up, 1, at});
        state.ResumeTiming();
        step.engine().StepFixed();
        state.PauseTiming();
        placed += step.area().numberOfDecorationsPlaced();
        step.area().ClearTheStage();
        step.engine().StepFixed();
        state.ResumeTiming();
    }
    if (placed != static_cast<int>(state.iterations())) state.SkipWithError("a drop over the base did not stay");
}
BENCHMARK(BM_DecorationDropOverTheWorld)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_StillFrameOfTheDecorationStep(benchmark::State& state) {
    DecorationStep step;
    for (auto _ : state) step.engine().StepFixed();
}
BENCHMARK(BM_StillFrameOfTheDecorationStep)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/Fingers.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManager.h"
#include "core/world/WorldManagerNames.h"
#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"
#include "platform/storage/SaveStore.h"

namespace {

constexpr int kProps = 300;
constexpr int kFalling = 100;
constexpr int kRocking = 20;
constexpr int kCarried = 120;
constexpr int kSunk = 20;
constexpr int kBaskets = 40;
constexpr int kFingers = 10;

constexpr const char* kToy = R"({"objects": [
  {"name": "Toy", "tag": "InteractiveObject", "components": [
     {"type": "SpriteRenderer", "sprite": "ToyBall", "sortingLayerName": "Playground", "sortingOrder": 6},
     {"type": "BoxCollider2D", "size": [0.84, 0.84]},
     {"type": "MovableObject", "standingPoints": ["Toy/Feet"], "isHoldableByTuftkins": true, "pickUpSound": "pickUpToy"},
     {"type": "ObjectInteraction", "objectInteraction": "hold", "itemName": "toy"}],
   "children": [{"name": "Feet", "position": [0, -0.42]}]}
]})";
constexpr const char* kFloatingToy = R"({"objects": [
  {"name": "Duck", "tag": "InteractiveObject", "components": [
     {"type": "SpriteRenderer", "sprite": "ToyDuck", "sortingLayerName": "Playground", "sortingOrder": 6},
     {"type": "BoxCollider2D", "size": [0.92, 0.76]},
     {"type": "MovableObject", "standingPoints": ["Duck/Feet"], "isFloatingOnWater": true},
     {"type": "ObjectInteraction", "objectInteraction": "hold", "itemName": "toy"}],
   "children": [{"name": "Feet", "position": [0, -0.38]}]}
]})";
// A basket that is itself a prop, as the carry basket: the world can be told about it later.
constexpr const char* kBasket = R"({"objects": [
  {"name": "Hamper", "layer": "Holder", "components": [
     {"type": "SortingGroup", "sortingLayerName": "Playground", "sortingOrder": 4},
     {"type": "BoxCollider2D", "size": [1.2, 1]},
     {"type": "MovableObject", "standingPoints": ["Hamper/Bottom"], "canGoInBasket": false},
     {"type": "Basket"}],
   "children": [{"name": "Bottom", "position": [0, -0.5]},
     {"name": "Place0", "position": [-0.3, -0.2], "components": [{"type": "BasketPlace"}]},
     {"name": "Place1", "position": [0, -0.2], "components": [{"type": "BasketPlace"}]},
     {"name": "Place2", "position": [0.3, -0.2], "components": [{"type": "BasketPlace"}]}]}
]})";

// The real "World" with its eleven parts, and 300 more props with a saved state each: 120 in 40
// baskets hanging over the first screen, 20 floating on the lake, 20 sunk in it, 100 in the air
// where no part is, and 40 resting on the first screen; then the world's data is loaded again.
class PropWorld {
public:
    explicit PropWorld(bool withProps = true) : engine_("props", true) {
        engine::Engine& engine = *engine_;
        RegisterAllComponents(engine.registry());
        engine.scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        engine.scenes().RegisterTemplateText("BenchToy", kToy);
        engine.scenes().RegisterTemplateText("BenchDuck", kFloatingToy);
        engine.scenes().RegisterTemplateText("BenchBasket", kBasket);
        engine.scenes().LoadScene("World", engine::LoadSceneMode::Single);
        for (int i = 0; i < 200 && (engine.scenes().HasPendingOperations() || !WorldManager::Instance()); ++i)
            engine.StepFixed();
        world_ = WorldManager::Instance();
        if (!withProps) return;
        MakeBaskets();
        MakeProps();
    }

    WorldManager& world() { return *world_; }
    // Whether every prop read its saved place: the carried ones are in their baskets.
    bool AllLoaded() const {
        for (int i = kFalling + kRocking + kSunk; i < kFalling + kRocking + kSunk + kCarried; ++i)
            if (!props_[static_cast<std::size_t>(i)]->IsBeingCarried()) return false;
        for (int i = kFalling; i < kFalling + kRocking + kSunk; ++i)
            if (!props_[static_cast<std::size_t>(i)]->IsObjectInWater()) return false;
        return true;
    }
    engine::Engine& engine() { return *engine_; }

    // The falling props fall for good: there is no ground where they are.
    void StartFalling() {
        for (int i = 0; i < kFalling; ++i) props_[static_cast<std::size_t>(i)]->CheckIfIsStanding();
    }
    // Ten fingers press the resting props in front of the baskets.
    void PressRestingProps(bench::Fingers& fingers) {
        for (int i = 0; i < kFingers; ++i) {
            const MovableObject& prop = *props_[static_cast<std::size_t>(kProps - kFingers + i)];
            fingers.Add(engine::Camera::main()->WorldToScreenPoint(prop.transform().position()).XY());
        }
        fingers.PressAll();
        engine_->StepFixed();
    }

private:
    DraggablesManager& Registry(WorldManager::Locations location) {
        for (DraggablesManager* registry : engine_->FindObjectsOfType<DraggablesManager>())
            if (registry->area == location) return *registry;
        throw std::runtime_error("no such registry");
    }

    engine::Object& Make(const char* kind, const std::string& name, engine::Transform& parent, engine::Vector3 at) {
        engine::Object* made = engine::Template::FromFile(kind).Instantiate(&parent);
        made->SetName(name);
        made->transform().SetPosition(at);
        return *made;
    }

    // Over the first screen in four rows of ten, where the dragged props sway.
    void MakeBaskets() {
        std::vector<MovableObject*> baskets;
        engine::Transform& stage = Registry(WorldManager::Locations::StagePlayground).transform();
        for (int i = 0; i < kBaskets; ++i) {
            const engine::Vector3 at{-8.5f + 1.8f * static_cast<float>(i % 10), -1.5f + 1.1f * static_cast<float>(i / 10), 0};
            baskets.push_back(Make("BenchBasket", "BenchBasket" + std::to_string(i), stage, at).GetComponent<MovableObject>());
        }
        world_->AddCraftedBaskets(baskets);
    }

    template <class T>
    void Save(const std::string& file, const char* suffix, const T& value) {
        engine_->saves().Write(file + suffix, value, file, engine::SaveSettings::Cache());
    }
    void SaveResting(const std::string& name, WorldManager::Locations location, engine::Vector3 at, bool inWater) {
        Save(name, "_isObjectInWater", inWater);
        Save(name, "_locationID", std::string(engine::EnumName(location)));
        Save(name, "_position", at);
        Save(name, "_sortingLayer", std::string("Playground"));
    }

    void MakeProps() {
        engine::Transform& stage = Registry(WorldManager::Locations::StagePlayground).transform();
        for (int i = 0; i < kProps; ++i) {
            const std::string name = "BenchProp" + std::to_string(i);
            const bool floats = i >= kFalling && i < kFalling + kRocking;
            engine::Object& prop = Make(floats ? "BenchDuck" : "BenchToy", name, stage, {-60, 2, 0});
            props_.push_back(prop.GetComponent<MovableObject>());
            if (i < kFalling) continue;
            if (floats || i < kFalling + kRocking + kSunk) {
                SaveResting(name, WorldManager::Locations::Lake, {-6 + 0.3f * static_cast<float>(i % 40), -2.8f, 0}, true);
            } else if (i < kFalling + kRocking + kSunk + kCarried) {
                Save(name, "_isBeingCarried", true);
                Save(name, "_CarriedBy_", "BenchBasket" + std::to_string(i % kBaskets));
            } else {
                const float x = -8.5f + 1.8f * static_cast<float>(i % 10) + 0.3f;
                SaveResting(name, WorldManager::Locations::StagePlayground, {x, -4.4f, 0}, false);
            }
            engine_->saves().Store(name);
        }
    }

    bench::BenchEngine engine_;
    WorldManager* world_ = nullptr;
    std::vector<MovableObject*> props_;
};

// The world raises allDataLoaded once more with 300 props that each read their saved place: into
// a basket, onto the water, sunk at once, or at a location (each file read from the device first).
void BM_AllDataLoadedWithThreeHundredProps(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto world = std::make_unique<PropWorld>();
        state.ResumeTiming();
        world->world().SetAllDataLoaded();
        state.PauseTiming();
        if (!world->AllLoaded()) state.SkipWithError("a prop did not read its saved place");
        world.reset();
        state.ResumeTiming();
    }
    state.counters["props"] = kProps;
}
BENCHMARK(BM_AllDataLoadedWithThreeHundredProps)->Unit(benchmark::kMillisecond)->Iterations(5);

// One frame of the world with those props: 100 falling, 20 rocking, 10 dragged by ten fingers
// over 40 baskets, the rest resting or carried.
void BM_FrameOfThreeHundredPropsWithTenFingers(benchmark::State& state) {
    PropWorld world;
    world.world().SetAllDataLoaded();
    world.StartFalling();
    bench::Fingers fingers(world.engine());
    world.PressRestingProps(fingers);
    // Past the drag threshold, so the presses become drags.
    fingers.SlideAll(20);
    world.engine().StepFixed();
    bench::SwayEveryIteration(state, [&world, &fingers](float step) {
        fingers.SlideAll(step);
        world.engine().StepFixed();
    });
}
BENCHMARK(BM_FrameOfThreeHundredPropsWithTenFingers)->Unit(benchmark::kMicrosecond);

// The same props all at rest (only the floating ones rock): what the props cost by being there.
void BM_FrameOfThreeHundredRestingProps(benchmark::State& state) {
    PropWorld world;
    world.world().SetAllDataLoaded();
    for (auto _ : state) world.engine().StepFixed();
}
BENCHMARK(BM_FrameOfThreeHundredRestingProps)->Unit(benchmark::kMicrosecond);

// The same frame of the world without those props, for what they add.
void BM_FrameOfTheWorldAlone(benchmark::State& state) {
    PropWorld world(false);
    for (auto _ : state) world.engine().StepFixed();
}
BENCHMARK(BM_FrameOfTheWorldAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

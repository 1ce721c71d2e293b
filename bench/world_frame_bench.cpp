// Frames of the real "World" (all eleven parts and whatever they hold), and of the main menu, at the
// game's 1920x1080 picture: the engine's step and the drawing together, as the window runs them.
// Each case reports wall time ("Time") and the processor time of every thread of the process
// ("CPU"); the world's cases also the memory resident once the world has loaded, and the process's
// peak (which includes the sound the headless driver keeps, up to a minute of it).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "bench/BenchEngine.h"
#include "bench/FoodWorkshop.h"
#include "bench/FrontEndBoot.h"
#include "core/world/DayNightManager.h"
#include "core/world/House.h"
#include "core/world/HouseFacade.h"
#include "core/world/ParalaxScroller.h"
#include "core/world/SwipeManager.h"
#include "core/world/WorldManager.h"
#include "crafting/tools/ToolManager.h"
#include "game/Registration.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformServices.h"
#include "platform/input/FingerEvent.h"
#include "platform/render/Camera.h"
#include "platform/render/Light2D.h"
#include "platform/render/RenderService.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"

namespace {

// A quick swipe: two screens a second at 30 frames per second.
constexpr float kSwipePerFrame = 2 * 19.2f / 30;

// The swipe manager glides on to the right without end (a swipe of a million units), as fast as
// a quick swipe; the strip wraps behind the camera, across the seam from TovrinHouse to the Stage
// once a turn.
void StartEndlessGlide(SwipeManager& swiper) {
    swiper.swipeSpeedUp = kSwipePerFrame;
    swiper.isSwiping = true;
    swiper.touchEnded = true;
    swiper.swipeSign = 1;
    swiper.totalSwipeLenght = 1e6f;
    swiper.swipeTime = 0.1f;
}

// The slowest frame of a run, and the frames of the scene ring's wraps and those right after them
// (whose physics step brings the moved part's colliders up to date), in milliseconds.
class FrameTimes {
public:
    template <class Frame>
    void Time(Frame frame) {
        const ParalaxScroller* scroller = ParalaxScroller::Instance();
        const int leftmost = scroller ? scroller->sceneLayerOrder.front() : 0;
        const auto start = std::chrono::steady_clock::now();
        frame();
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worst_ = std::max(worst_, took.count());
        if (wasWrap_) afterWrap_.Add(took.count());
        wasWrap_ = scroller && scroller->sceneLayerOrder.front() != leftmost;
        if (wasWrap_) wrap_.Add(took.count());
    }
    void Report(benchmark::State& state) const {
        state.counters["worst_ms"] = worst_;
        state.counters["wrap_ms"] = wrap_.Value();
        state.counters["after_wrap_ms"] = afterWrap_.Value();
    }

private:
    struct Average {
        double sum = 0;
        int count = 0;
        void Add(double value) { sum += value, ++count; }
        double Value() const { return count ? sum / count : 0; }
    };
    double worst_ = 0;
    bool wasWrap_ = false;
    Average wrap_, afterWrap_;
};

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

// What the world shows besides its own content.
struct WorldSetup {
    // A world canvas of text in view.
    bool sign = false;
    // Daylight: every sorting layer under a white global light of intensity 1 (one light for the
    // scenery, one for what is played with), and a warm point light near the middle of the view.
    bool lit = false;
};

class WorldFrames {
public:
    explicit WorldFrames(WorldSetup setup = {}) : bench_("world") {
        engine::Engine& engine = *bench_;
        engine.screen() = {1920, 1080};
        RegisterAllComponents(engine.registry());
        engine::InstallPlatformServices(engine, {.headless = true});
        engine.scenes().LoadScene("World");
        for (int i = 0; i < 100 && engine.scenes().HasPendingOperations(); ++i) engine.StepFixed();
        camera_ = &engine::Camera::main()->transform();
        if (setup.sign) HangSign();
        if (setup.lit) LightDay();
        render_ = engine.GetService<engine::RenderService>();
        Frame();
        loadedMegabytes = ResidentMegabytes();
    }

    // One frame as the window runs it: the engine's step, then the picture.
    void Frame() {
        Step();
        benchmark::DoNotOptimize(render_->DrawFrame().rgba.data());
    }
    void Step() { bench_->StepFixed(); }

    void Glide() { StartEndlessGlide(*SwipeManager::Instance()); }
    // Over Lumsa's part, her house open and her lamp lit, by day or after the change to night.
    void InLumsasEvening(bool atNight) {
        engine::Object* part = bench_->FindObject("LumsaHouse");
        for (float way = part->transform().position().x - camera_->position().x; std::abs(way) > 1e-3f;
             way = part->transform().position().x - camera_->position().x) {
            MoveCameraBy(std::clamp(way, -9.6f, 9.6f));
            Step();
        }
        House* house = part->GetComponentInChildren<House>();
        house->scriptHouseFacade->DoorOpened();
        house->houseLamp->ChangeLightState(true);
        if (atNight) DayNightManager::Instance()->ToggleDayNightMode();
        for (int i = 0; i < 200; ++i) Step();
    }
    void MoveCameraBy(float units) { camera_->SetPosition(camera_->position() + engine::Vector3{units, 0, 0}); }
    double loadedMegabytes = 0;

private:
    void HangSign() {
        engine::Engine& engine = *bench_;
        engine.scenes().RegisterSceneText("BenchSign", kSign);
        engine.scenes().LoadScene("BenchSign", engine::LoadSceneMode::Additive);
        for (int i = 0; i < 10 && engine.scenes().HasPendingOperations(); ++i) engine.StepFixed();
        engine.FindObject("Sign")->transform().SetParent(camera_, false);
    }

    void LightDay() {
        engine::Engine& engine = *bench_;
        const std::vector<std::vector<std::string>> layerSets{
            {"Background", "Foreground", "HouseBehind", "HouseBack", "HouseMiddle", "HouseFront"}, {"Lake", "Playground", "Default"}};
        for (const auto& layers : layerSets)
            engine.CreateObject("Daylight")->AddComponent<engine::Light2D>([&](engine::Light2D& light) {
                light.lightType = engine::Light2D::LightType::Global;
                light.targetSortingLayers = layers;
            });
        engine::Object* lamp = engine.CreateObject("Lamp");
        lamp->AddComponent<engine::Light2D>([](engine::Light2D& light) {
            light.color = {1, 0.85f, 0.6f};
            light.intensity = 0.8f;
            light.pointLightInnerRadius = 1;
            light.pointLightOuterRadius = 4;
        });
        lamp->transform().SetParent(camera_, false);
        lamp->transform().SetLocalPosition({2, -1, 10});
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
    WorldFrames world;
    for (auto _ : state) world.Frame();
    ReportMemory(state, world);
}
BENCHMARK(BM_WorldFrameStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same picture drawn anew every frame: the camera shifts by a hundredth of a pixel and back.
void StillDrawnAnew(benchmark::State& state, WorldSetup setup) {
    WorldFrames world(setup);
    float shift = 1e-4f;
    for (auto _ : state) {
        shift = -shift;
        world.MoveCameraBy(shift);
        world.Frame();
    }
    ReportMemory(state, world);
}
void BM_WorldFrameStillDrawnAnew(benchmark::State& state) { StillDrawnAnew(state, {}); }
BENCHMARK(BM_WorldFrameStillDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// Lumsa's part with her house open and her lamp lit, by day and at night: the window light, the
// lamp's bulb and the sun lights on every layer; still, and drawn anew every frame.
void LumsasEvening(benchmark::State& state, bool atNight, bool drawnAnew) {
    WorldFrames world;
    world.InLumsasEvening(atNight);
    float shift = 1e-4f;
    for (auto _ : state) {
        if (drawnAnew) world.MoveCameraBy(shift = -shift);
        world.Frame();
    }
    ReportMemory(state, world);
}
void BM_LumsasHouseByDayStill(benchmark::State& state) { LumsasEvening(state, false, false); }
BENCHMARK(BM_LumsasHouseByDayStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_LumsasHouseAtNightStill(benchmark::State& state) { LumsasEvening(state, true, false); }
BENCHMARK(BM_LumsasHouseAtNightStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_LumsasHouseByDayDrawnAnew(benchmark::State& state) { LumsasEvening(state, false, true); }
BENCHMARK(BM_LumsasHouseByDayDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_LumsasHouseAtNightDrawnAnew(benchmark::State& state) { LumsasEvening(state, true, true); }
BENCHMARK(BM_LumsasHouseAtNightDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The camera glides every frame, round and round the strip; with a sign, a world canvas of text
// stays in view.
void GlideFrames(benchmark::State& state, WorldSetup setup) {
    WorldFrames world(setup);
    world.Glide();
    FrameTimes times;
    for (auto _ : state) times.Time([&] { world.Frame(); });
    ReportMemory(state, world);
    times.Report(state);
}
void BM_WorldFrameCameraMoving(benchmark::State& state) { GlideFrames(state, {}); }
BENCHMARK(BM_WorldFrameCameraMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_WorldFrameCameraMovingWithCanvas(benchmark::State& state) { GlideFrames(state, {.sign = true}); }
BENCHMARK(BM_WorldFrameCameraMovingWithCanvas)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// By day: every quad of the world under light, and a point light in view.
void BM_WorldFrameLitDrawnAnew(benchmark::State& state) { StillDrawnAnew(state, {.lit = true}); }
BENCHMARK(BM_WorldFrameLitDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_WorldFrameLitCameraMoving(benchmark::State& state) { GlideFrames(state, {.lit = true}); }
BENCHMARK(BM_WorldFrameLitCameraMoving)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

// The same glide without the picture: the game's logic and the engine's step alone.
void BM_WorldFrameCameraMovingWithoutDrawing(benchmark::State& state) {
    WorldFrames world;
    world.Glide();
    FrameTimes times;
    for (auto _ : state) times.Time([&] { world.Step(); });
    times.Report(state);
}
BENCHMARK(BM_WorldFrameCameraMovingWithoutDrawing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The swipe manager and the scroller alone: an engine holding only the camera, the two and the
// world's three rings as bare parts (11 scene parts, 5 skies, 8 hills), gliding; against the same
// engine without the two, whose frame is the engine's own.
std::string Parts(const char* prefix, int count, float firstX) {
    std::string parts;
    for (int i = 0; i < count; ++i)
        parts += std::string(i ? ", " : "") + R"({"name": ")" + prefix + std::to_string(i) + R"(", "position": [)" +
                 std::to_string(firstX + 19.2f * static_cast<float>(i)) + ", 0, 0]}";
    return parts;
}

std::string Paths(const char* holder, const char* prefix, int count) {
    std::string paths;
    for (int i = 0; i < count; ++i) paths += std::string(i ? ", " : "") + "\"" + holder + "/" + prefix + std::to_string(i) + "\"";
    return "[" + paths + "]";
}

std::string RingScene(bool withSteps) {
    const std::string steps = R"(, "components": [
       {"type": "ParalaxScroller", "skyLayer": "SkyLayer", "middlegroundLayer": "MiddlegroundLayer",
        "skyParts": )" + Paths("SkyLayer", "Sky", 5) + R"(, "middlegroundParts": )" + Paths("MiddlegroundLayer", "Hills", 8) + R"(,
        "sceneStart": "SceneHolder/SceneStart", "sceneEnd": "SceneHolder/SceneEnd", "skyEnd": "SkyLayer/SkyEnd",
        "middlegroundEnd": "MiddlegroundLayer/MiddlegroundEnd", "cameraDefaultPosition": [96, 0, -10]},
       {"type": "SwipeManager", "minSwipeLength": 0.5, "maxSwipeTime": 0.3, "swipeSpeedUp": 1}])";
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [96, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "Rings")" + (withSteps ? steps : "") + R"(},
      {"name": "SkyLayer", "children": [)" + Parts("Sky", 5, 57.6f) + R"(, {"name": "SkyEnd", "position": [153.6, 0, 0]}]},
      {"name": "MiddlegroundLayer", "children": [)" + Parts("Hills", 8, 38.4f) + R"(, {"name": "MiddlegroundEnd", "position": [192, 0, 0]}]},
      {"name": "SceneHolder", "children": [)" + Parts("Part", 11, 0) + R"(,
        {"name": "SceneStart", "position": [-9.6, 0, 0]}, {"name": "SceneEnd", "position": [201.6, 0, 0]}]}]})";
}

void RingFrames(benchmark::State& state, bool withSteps) {
    bench::BenchEngine bench("rings", true);
    engine::Engine& engine = *bench;
    RegisterAllComponents(engine.registry());
    engine.scenes().RegisterSceneText("Rings", RingScene(withSteps));
    engine.scenes().LoadScene("Rings");
    engine.StepFixed();
    engine::Transform& camera = engine::Camera::main()->transform();
    if (withSteps) {
        ParalaxScroller& scroller = *ParalaxScroller::Instance();
        for (int i = 0; i < 11; ++i) scroller.AddScenePart(engine.FindObject("Part" + std::to_string(i))->transform());
        WorldManager::allDataLoaded.Raise();
        StartEndlessGlide(*SwipeManager::Instance());
    }
    FrameTimes times;
    for (auto _ : state)
        times.Time([&] {
            // Without the swipe manager the camera is moved by hand, as far.
            if (!withSteps) camera.SetPosition(camera.position() + engine::Vector3{kSwipePerFrame, 0, 0});
            engine.StepFixed();
        });
    times.Report(state);
}
void BM_SwipeAndParallaxSteps(benchmark::State& state) { RingFrames(state, true); }
BENCHMARK(BM_SwipeAndParallaxSteps)->Unit(benchmark::kMicrosecond)->UseRealTime();
void BM_SwipeAndParallaxStepsLeftOut(benchmark::State& state) { RingFrames(state, false); }
BENCHMARK(BM_SwipeAndParallaxStepsLeftOut)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The food workshop open over the loaded world, its making page on the base's step, while a finger
// carries the cake's ghost to and fro across the page and over its slot, a move a frame.
class FoodWorkshopWithAGhost {
public:
    FoodWorkshopWithAGhost() : game_("World") {
        engine::Engine& engine = game_.engine();
        bench::FoodKeyhole(engine).OpenTool(bench::FoodKey(engine));
        game_.Settle();
        const engine::Vector2 newCraft = ScreenMiddle("StartPageCanvas/NewCraftButton");
        Finger(engine::FingerEvent::Kind::Down, newCraft);
        Finger(engine::FingerEvent::Kind::Up, newCraft);
        for (int i = 0; i < 45; ++i) engine.StepFixed();  // the shelf slides in
        const engine::Vector2 cake = ScreenMiddle("CraftMakingCanvas/Step1Items/Shelf/Content/FoodBaseCake");
        slot_ = ScreenMiddle("CraftMakingCanvas/Craft/BottomOutline/Bottom");
        Finger(engine::FingerEvent::Kind::Down, cake);
        Finger(engine::FingerEvent::Kind::Move, {cake.x + 30, cake.y});
        const ToolManager* manager = engine.FindObjectOfType<ToolManager>();
        isCarried = manager && manager->numberOfPartsDragged() == 1;
    }

    // The finger's next place: along the slot's row, 600 pixels either side of it and back in 60 frames.
    void MoveFinger() {
        constexpr int kFramesAcross = 30;
        const float along = static_cast<float>(frame_++ % (2 * kFramesAcross)) / kFramesAcross;
        const float t = along <= 1 ? along : 2 - along;
        engine::QueueFingerEvent(game_.engine(), {engine::FingerEvent::Kind::Move, 1, {slot_.x - 600 + 1200 * t, slot_.y}});
    }
    void Frame() { game_.Frame(); }
    void Step() { game_.engine().StepFixed(); }
    bool isCarried = false;

private:
    engine::Vector2 ScreenMiddle(const std::string& path) {
        for (const engine::Scene* scene : game_.engine().AllScenes())
            for (const auto& object : scene->objects())
                if (object->activeInHierarchy() && object->Path() == path)
                    if (const auto* rect = object->GetComponent<engine::RectTransform>()) return rect->ScreenRect().center();
        return {};
    }
    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 at) {
        engine::QueueFingerEvent(game_.engine(), {kind, 1, at});
        game_.engine().StepFixed();
    }

    bench::FrontEnd game_;
    engine::Vector2 slot_;
    int frame_ = 0;
};

void FoodWorkshopFrames(benchmark::State& state, bool drawn) {
    FoodWorkshopWithAGhost workshop;
    if (!workshop.isCarried) return state.SkipWithError("the cake was not taken");
    for (auto _ : state) {
        workshop.MoveFinger();
        drawn ? workshop.Frame() : workshop.Step();
    }
}
void BM_FoodWorkshopFrameWithAGhostAcrossTheSlot(benchmark::State& state) { FoodWorkshopFrames(state, true); }
BENCHMARK(BM_FoodWorkshopFrameWithAGhostAcrossTheSlot)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
// The same frames without the picture.
void BM_FoodWorkshopFrameWithAGhostAcrossTheSlotWithoutDrawing(benchmark::State& state) { FoodWorkshopFrames(state, false); }
BENCHMARK(BM_FoodWorkshopFrameWithAGhostAcrossTheSlotWithoutDrawing)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The main menu: its world picture, the six Tuftkins, the buttons and their labels. Still, the
// picture is kept; drawn anew, the world picture shifts by a thousandth of a pixel and back.
void BM_MenuFrame(benchmark::State& state) {
    bench::FrontEnd menu("MainMenu");
    menu.Frame();
    for (auto _ : state) menu.Frame();
}
BENCHMARK(BM_MenuFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
void BM_MenuFrameDrawnAnew(benchmark::State& state) {
    bench::FrontEnd menu("MainMenu");
    engine::Object* picture = menu.engine().FindObject("WorldPicture");
    if (!picture) return state.SkipWithError("the menu has no world picture");
    auto& rect = *picture->GetComponent<engine::RectTransform>();
    float shift = 1e-3f;
    for (auto _ : state) {
        shift = -shift;
        rect.anchoredPosition.x += shift;
        menu.Frame();
    }
}
BENCHMARK(BM_MenuFrameDrawnAnew)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace

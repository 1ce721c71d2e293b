// A workshop frame while a finger carries a part: the slot parts' ghost crossing the slots, and a
// free part's ghost crossing the base; stepped without drawing (the workshop frame over the real
// world, drawn, is measured with the finished scenes).
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEngine.h"
#include "crafting/tools/ToolManager.h"
#include "game/Registration.h"
#include "platform/input/FingerEvent.h"

namespace {

constexpr int kSlots = 6;
constexpr int kShelfParts = 12;
constexpr int kFramesAcross = 30;

std::string Image(const std::string& name, float x, float y, const std::string& more = "", const std::string& children = "") {
    return R"({"name": ")" + name + R"(", "layer": "UI", "components": [{"type": "RectTransform", "anchoredPosition": [)" +
           std::to_string(x) + ", " + std::to_string(y) + R"(]}, {"type": "Image"})" + more + R"(], "children": [)" + children + "]}";
}

// Six slots in a row across the canvas (three along y 200, three along y -100), twelve parts on a
// shelf, and a base with its ten copies and twins for the free parts.
std::string Workshop() {
    std::string canvas;
    for (int i = 0; i < kShelfParts; ++i)
        canvas += Image("Part" + std::to_string(i), -880 + 100 * i, -450, R"(, {"type": "ToolBasicPart"})") + ", ";
    for (int i = 0; i < kSlots; ++i)
        canvas += Image("Outline" + std::to_string(i), -600 + 400 * (i % 3), i < 3 ? 200 : -100, "",
                        Image("Slot" + std::to_string(i), 0, 0,
                              R"(, {"type": "ToolPartSnapArea"}, {"type": "BoxCollider2D", "size": [200, 200], "isTrigger": true})")) +
                  ", ";
    canvas += Image("FreePart", 800, -450, R"(, {"type": "ToolSnapPart"})") + ", ";
    canvas += Image("BaseImage", 0, 50, R"(, {"type": "BaseSnapArea", "toolPartTemplate": "Canvas/Stage/Copy",
        "toolCraftPointerTemplate": "TwinHolder/Twin"})") + ", ";
    canvas += R"({"name": "Stage", "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]}], "children": [)" +
              Image("Copy", 0, 0, R"(, {"type": "ToolSnapPart"})") + "]}";
    return R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},
      {"name": "ToolController", "components": [{"type": "BowlManager"}]},
      {"name": "Base", "layer": "UI", "components": [{"type": "PolygonCollider2D", "paths": [[[-2, -1], [2, -1], [2, 1], [-2, 1]]]}]},
      {"name": "TwinHolder", "children": [{"name": "Twin", "layer": "UI", "components": [{"type": "SpriteRenderer"},
         {"type": "PolygonCollider2D"}, {"type": "ToolPartPointer"}]}]},
      {"name": "Canvas", "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
         {"type": "Canvas", "renderMode": "WorldSpace"}], "children": [)" +
           canvas + "]}]}";
}

// The finger presses at `from`, passes the drag threshold, then goes to and fro between two
// points, one move a frame, a frame for each iteration.
void CarryBackAndForth(benchmark::State& state, engine::Vector2 from, engine::Vector2 left, engine::Vector2 right) {
    bench::BenchEngine engine("tool_parts", true);
    RegisterAllComponents(engine->registry());
    engine->scenes().RegisterSceneText("Workshop", Workshop());
    engine->scenes().LoadScene("Workshop");
    engine->StepFixed();
    using Kind = engine::FingerEvent::Kind;
    engine::QueueFingerEvent(*engine, {Kind::Down, 1, from});
    engine->StepFixed();
    engine::QueueFingerEvent(*engine, {Kind::Move, 1, {from.x + 30, from.y}});
    engine->StepFixed();
    const ToolManager* manager = engine->FindObjectOfType<ToolManager>();
    if (!manager || manager->numberOfPartsDragged() != 1) state.SkipWithError("the part was not taken");
    int frame = 0;
    for (auto _ : state) {
        const float along = static_cast<float>(frame % (2 * kFramesAcross)) / kFramesAcross;
        const float t = along <= 1 ? along : 2 - along;
        engine::QueueFingerEvent(*engine, {Kind::Move, 1, {left.x + (right.x - left.x) * t, left.y + (right.y - left.y) * t}});
        engine->StepFixed();
        ++frame;
    }
}

void BM_SlotPartGhostAcrossTheSlots(benchmark::State& state) {
    // From the first shelf part, along the upper row of slots and back.
    CarryBackAndForth(state, {960 - 880, 540 - 450}, {960 - 800, 540 + 200}, {960 + 800, 540 + 200});
}
BENCHMARK(BM_SlotPartGhostAcrossTheSlots)->Unit(benchmark::kMicrosecond);

void BM_FreePartGhostAcrossTheBase(benchmark::State& state) {
    CarryBackAndForth(state, {960 + 800, 540 - 450}, {960 - 600, 540 + 50}, {960 + 600, 540 + 50});
}
BENCHMARK(BM_FreePartGhostAcrossTheBase)->Unit(benchmark::kMicrosecond);

}  // namespace

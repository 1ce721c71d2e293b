/*
 * Builds a small world from JSON scene text and plays it with simulated fingers, so that keys and
 * keyholes are tested through real input events. LoadWorld registers the parts and tools by name,
 * then loads the world and waits for the scenes it asks for. PickUp and DragKeyInto are made of
 * Press, MoveTo and Release, each of which ends with a frame step. They aim by KindX, kHookY and
 * kKeyholeY, which must agree with the positions written into the scene text.
 */
#include "tests/support/KeyFixture.h"

#include <stdexcept>

#include "core/world/WorldManagerNames.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/FingerEvent.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "tests/support/TinyWorld.h"

namespace test {

namespace {

// The camera stands at z -10 and its Microphone child at a local z of 10, which puts the
// microphone at z 0 with the objects. An orthographic size of 5 is half the view's height, so the
// view is 10 units tall, or 1080 pixels at 108 pixels a unit.
constexpr const char* kWorld = R"({"objects": [
  {"name": "WorldManager", "components": [
     {"type": "WorldManager", "sceneHolder": "SceneHolder", "buttonCanvas": "ButtonCanvas"},
     {"type": "StandingAreasManager"}]},
  {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}], "children": [{"name": "Microphone", "position": [0, 0, 10]}]},
  {"name": "EventSystem", "components": [{"type": "EventSystem", "eventMask": ["Default", "Holder", "Tuftkin"]}]},
  {"name": "SceneHolder"},
  {"name": "ButtonCanvas", "components": [{"type": "Canvas"}], "children": [
     {"name": "HomeButton", "components": [{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [0, 1],
        "anchoredPosition": [120, -120], "sizeDelta": [160, 160]}, {"type": "Image"}, {"type": "Button"}]}]}
]})";

// Returns two sibling objects joined by a comma, without enclosing brackets, so the result has to
// be placed inside a JSON list. For Food at x -6 these are FoodHook at (-6, 0), with FoodKey and
// its Grip below it, and FoodKeyhole at (-6, 3). ToolKey and ToolKeyhole find the components by
// these names. The standing point's path starts at "Stage/", so the hook must be a direct child of
// an object called Stage.
std::string KeyAndKeyhole(WorldManager::ToolName kind, float x) {
    const std::string name(engine::EnumName(kind));
    const std::string hook = name + "Hook";
    return R"({"name": ")" + hook + R"(", "position": )" + Pair({x, 0}) + R"(, "children": [
      {"name": ")" + name + R"(Key", "tag": "Key", "components": [
         {"type": "BoxCollider2D", "size": [1.2, 0.6]},
         {"type": "SpriteRenderer", "sprite": "KeyPassiv", "sortingLayerName": "Playground"},
         {"type": "Key", "toolName": ")" + name + R"(", "keyPassiv": "KeyPassiv", "keyDrag": "KeyDrag",
          "keyInHole": "KeyInHole", "canGoInBasket": false, "isHoldableByTuftkins": false,
          "standingPoints": ["Stage/)" + hook + "/" + name + R"(Key/Grip"]}],
       "children": [{"name": "Grip"}]}]},
    {"name": ")" + name + R"(Keyhole", "layer": "Ignore Raycast", "position": )" + Pair({x, 3}) + R"(,
     "components": [{"type": "BoxCollider2D", "size": [1.5, 1.5], "isTrigger": true},
                    {"type": "Keyhole", "toolName": ")" + name + R"("}]})";
}

// The hooks and keyholes are children of Stage beside Meadow, as the Grip paths need. The ground's
// box is 3 high around y -3.5, so its top is at -2, below the keys. The x values given here must
// match KindX.
std::string StagePart() {
    using Tool = WorldManager::ToolName;
    return R"({"objects": [{"name": "Stage", "components": [{"type": "SceneCommander"}], "children": [
      {"name": "Meadow", "components": [{"type": "Playground"}], "children": [
        {"name": "StagePlaygroundRegistry", "components": [{"type": "DraggablesManager", "area": "StagePlayground"}],
         "children": [{"name": "Basket", "layer": "Holder", "position": [6, 0],
            "components": [{"type": "BoxCollider2D", "size": [3, 1.5]}, {"type": "SpriteRenderer"}, {"type": "Basket"}],
            "children": [{"name": "Place", "components": [{"type": "BasketPlace"}]}]}]},
        {"name": "Ground", "layer": "Stand area", "position": [0, -3.5], "components": [
           {"type": "BoxCollider2D", "size": [18, 3]}, {"type": "StandingArea", "standType": "CommonGround", "layer": "Playground"}]}]},
      )" + KeyAndKeyhole(Tool::Food, -6) + ", " + KeyAndKeyhole(Tool::Lamp, -2) + ", " + KeyAndKeyhole(Tool::Mask, 2) +
           "]}]}";
}

// Sets the parts 20 units apart by their number: part 1 stands at x 20, part 2 at x 40.
std::string EmptyPart(const std::string& name, int number) {
    return R"({"objects": [{"name": ")" + name + R"(", "position": [)" + std::to_string(number * 20) +
           R"(, 0], "components": [{"type": "SceneCommander"}]}]})";
}

}  // namespace

// Repeats the x values of StagePart. Any kind other than Food and Lamp gets Mask's place, so a new
// kind needs a case here as well as its key there.
float KeyFixture::KindX(WorldManager::ToolName kind) {
    switch (kind) {
    case WorldManager::ToolName::Food: return -6;
    case WorldManager::ToolName::Lamp: return -2;
    default: return 2;
    }
}

void KeyFixture::SetUp() {
    EngineFixture::SetUp();
    // Played counts log lines that are written only with this switch on; TearDown turns it off
    // again, as it is shared by later tests.
    engine::Log::SetEditor(true);
    WorldManager::gamePaused.Subscribe(this, [this](bool paused) { pausedRaised.push_back(paused); });
}

void KeyFixture::TearDown() {
    // The event is a static member and outlives the fixture, while its handler holds `this`.
    // Without this call a later pause would write into a destroyed pausedRaised.
    WorldManager::gamePaused.Unsubscribe(this);
    engine::Log::SetEditor(false);
    EngineFixture::TearDown();
}

WorldManager& KeyFixture::LoadWorld(engine::LoadSceneMode mode) {
    engine::SceneManager& scenes = engine().scenes();
    const auto& names = engine::EnumTraits<WorldManager::SceneNames>::names;
    // The parts are registered before the world is loaded, so their names are known when it asks
    // for them. The first name gets the furnished stage and the others get an empty part.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string name(names[i]);
        scenes.RegisterSceneText(name, i == 0 ? StagePart() : EmptyPart(name, static_cast<int>(i)));
    }
    scenes.RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    if (!foodTool.empty()) scenes.RegisterSceneText("FoodTool", foodTool);
    scenes.RegisterSceneText("LampTool", R"({"objects": [{"name": "LampToolController"}]})");
    LoadSceneText("World", kWorld, mode);
    // LoadSceneText waits for the world scene itself; this waits for the loads still in the queue,
    // and two more frames then run before a test begins.
    StepUntilScenesSettled();
    Step(2);
    WorldManager* manager = WorldManager::Instance();
    if (!manager) throw std::runtime_error("the world has no manager");
    // A misspelt component or reference in the scene text would otherwise surface later as a
    // puzzling failure. EXPECT_EQ reports each such line and still lets the function return the
    // manager.
    for (const engine::Log::Line& line : engine::Log::Lines())
        EXPECT_EQ(line.text.find("Load error"), std::string::npos) << line.text;
    return *manager;
}

Key& KeyFixture::ToolKey(WorldManager::ToolName kind) { return Get<Key>(std::string(engine::EnumName(kind)) + "Key"); }

Keyhole& KeyFixture::ToolKeyhole(WorldManager::ToolName kind) {
    return Get<Keyhole>(std::string(engine::EnumName(kind)) + "Keyhole");
}

void KeyFixture::Press(engine::Vector2 at, int finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, finger, TinyWorldScreen(at)});
    Step();
}

void KeyFixture::MoveTo(engine::Vector2 at, int finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, finger, TinyWorldScreen(at)});
    Step();
}

void KeyFixture::Release(engine::Vector2 at, int finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, finger, TinyWorldScreen(at)});
    Step();
}

void KeyFixture::PickUp(WorldManager::ToolName kind, engine::Vector2 to) {
    const engine::Vector2 home{KindX(kind), kHookY};
    Press(home);
    MoveTo({home.x + 0.3f, home.y});
    MoveTo(to);
}

// Takes four frames: the press, two moves and the release. For Food the key goes from (-6, 0) to
// (-6, 3).
void KeyFixture::DragKeyInto(WorldManager::ToolName kind) {
    const engine::Vector2 keyhole{KindX(kind), kKeyholeY};
    PickUp(kind, keyhole);
    Release(keyhole);
}

// The closing colon ends the name, so counting "Key" does not also count "KeyDrag".
int KeyFixture::Played(const std::string& eventName) {
    return engine::Log::Count("Fetching event sound with name: " + eventName + ":");
}

float KeyFixture::Mixer(const std::string& parameter) {
    float decibels = 0;
    engine().GetService<engine::AudioSystem>()->mixer().GetFloat(parameter, decibels);
    return decibels;
}

bool KeyFixture::HomeButtonWorks() { return Get<engine::Button>("HomeButton").interactable; }

bool KeyFixture::IsLoaded(const std::string& scene) { return engine().scenes().GetSceneByName(scene) != nullptr; }

}  // namespace test

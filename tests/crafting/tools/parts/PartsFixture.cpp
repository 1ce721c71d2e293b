/*
 * Supplies the shared workshop and the finger gestures for the part tests. Set-up registers plain
 * coloured sprites, then LoadWorkshop joins a camera, sound objects, a controller and a canvas
 * with the caller's own objects into one scene text and loads it. Gestures build on each other:
 * Finger sends one event and steps the engine, Carry strings events into an unfinished drag, and
 * Drag adds the release. The query helpers read results from the scene or the log, so sounds are
 * counted by their log lines.
 */
#include "tests/crafting/tools/parts/PartsFixture.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/SpriteDecoding.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace test {
namespace {

// A piece of a scene's object list, not valid JSON by itself. It ends in a comma because
// LoadWorkshop puts the controller right after it.
constexpr const char* kCatalogue = R"(
  {"name": "Catalogue", "components": [{"type": "SoundClipAssets", "soundEvents": [
    {"eventName": "partPlaced_fail", "audioClips": ["chime"], "maxInstances": 3, "mixerGroup": "Tools"},
    {"eventName": "instrumentTool_horns", "audioClips": ["chime", "chime", "test_tone_440", "chime", "chime"],
     "mixerGroup": "Tools", "fadeOutTime": 0.5},
    {"eventName": "instrumentTool_strings", "audioClips": ["chime", "chime", "test_tone_440", "chime", "chime"],
     "mixerGroup": "Tools", "fadeOutTime": 0.5},
    {"eventName": "instrumentTool_rattles", "audioClips": ["chime", "chime", "test_tone_440", "chime", "chime"],
     "mixerGroup": "Tools", "fadeOutTime": 0.5},
    {"eventName": "toolBalloon_placeDecoration", "audioClips": ["chime", "chime", "chime"], "mixerGroup": "Tools"},
    {"eventName": "toolSandSculpture_placeDecoration", "audioClips": ["chime", "chime", "chime"], "mixerGroup": "Tools"},
    {"eventName": "toolMicrophone_placeHorn", "audioClips": ["chime", "chime", "chime"], "mixerGroup": "Tools"}]}]},
  {"name": "Sounds", "components": [{"type": "SoundPooler", "musicParent": "Sounds/Music",
     "sfxParent": "Sounds/SoundEffects", "toolsParent": "Sounds/Tools"}],
   "children": [{"name": "Music"}, {"name": "SoundEffects"}, {"name": "Tools"}]},
  {"name": "Player", "components": [{"type": "AudioPlayer", "audioMixer": "MainMixer"}]},)";

// Makes a sprite of one colour and adds it under the given name, which scene texts then refer to.
void AddSolidSprite(engine::Engine& engine, const std::string& name, int width, int height, engine::Color colour) {
    auto texture = std::make_shared<engine::Texture>();
    texture->Resize(width, height);
    // Four bytes a pixel, with colour parts from 0 to 1 scaled to 0 to 255. Alpha is fixed at 255,
    // so the whole rectangle is opaque and can be hit wherever it is pressed.
    for (std::size_t i = 0; i < texture->rgba.size(); i += 4) {
        texture->rgba[i] = static_cast<std::uint8_t>(colour.r * 255);
        texture->rgba[i + 1] = static_cast<std::uint8_t>(colour.g * 255);
        texture->rgba[i + 2] = static_cast<std::uint8_t>(colour.b * 255);
        texture->rgba[i + 3] = 255;
    }
    engine.sprites().Add(engine::MakeSprite(name, texture));
}

}  // namespace

void PartsFixture::SetUp() {
    // The base set-up goes first, as the sprites are added to its engine.
    EngineFixture::SetUp();
    engine::Log::SetEditor(true);
    AddSolidSprite(engine(), "Red", 100, 100, {1, 0, 0});
    AddSolidSprite(engine(), "Blue", 100, 100, {0, 0, 1});
    AddSolidSprite(engine(), "Green", 100, 100, {0, 1, 0});
    AddSolidSprite(engine(), "Front", 100, 40, {1, 1, 0});
}

void PartsFixture::TearDown() {
    // The log's editor switch is static and outlives the fixture, so it is put back for the tests
    // that follow.
    engine::Log::SetEditor(false);
    EngineFixture::TearDown();
}

void PartsFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    // Takes over ToolManager's field list, so the controller's scene text can set fields such as
    // nextStepButton on the test type.
    registry.Register<PartsTestManager>("PartsTestManager", engine::FieldList<PartsTestManager>::Extending(ToolManager::Fields()));
}

// Both arguments are lists of JSON objects without a comma at either end; the joining commas are
// added here, and left out when an argument is empty. The canvas of 1920 by 1080 at scale 0.01 is
// 10.8 world units high, which is what a camera of orthographic size 5.4 shows.
void PartsFixture::LoadWorkshop(const std::string& canvasChildren, const std::string& worldObjects) {
    const std::string scene = std::string(R"({"objects": [
      {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "EventSystem", "components": [{"type": "EventSystem"}]},)") +
                              kCatalogue + R"(
      )" + ControllerObject() + R"(,
      {"name": "MakingCanvas", "scale": [0.01, 0.01, 1], "components": [{"type": "RectTransform", "sizeDelta": [1920, 1080]},
         {"type": "Canvas", "renderMode": "WorldSpace"}], "children": [)" +
                              canvasChildren + (canvasChildren.empty() ? "" : ", ") + R"(
        {"name": "Next", "active": false, "components": [{"type": "RectTransform", "anchoredPosition": [850, -450]}, {"type": "Image"}],
         "children": [{"name": "Star", "active": false, "components": [{"type": "RectTransform"}, {"type": "Image"}]}]}]})" +
                              (worldObjects.empty() ? "" : ", ") + worldObjects + "]}";
    LoadSceneText("Workshop", scene);
    Step();
    // A warning or a load error in the log fails the test, so a slip in the scene text shows up
    // here and not as a puzzling result later.
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find("Load error"), std::string::npos) << line.text;
        EXPECT_NE(line.level, engine::Log::Level::Warning) << line.text;
    }
}

std::string PartsFixture::ControllerObject() const {
    return R"({"name": "ToolController", "components": [{"type": "PartsTestManager", "nextStepButton": "MakingCanvas/Next",
         "nextButtonStar": "MakingCanvas/Next/Star"}]})";
}

PartsTestManager& PartsFixture::manager() { return Get<PartsTestManager>("ToolController"); }

engine::Vector2 PartsFixture::ScreenOf(const std::string& element) { return Get<engine::RectTransform>(element).ScreenRect().center(); }

// Steps after each event, so events sent in a row are handled in separate frames.
void PartsFixture::Finger(engine::FingerEvent::Kind kind, engine::Vector2 screen, int finger) {
    engine::QueueFingerEvent(engine(), {kind, finger, screen});
    Step();
}

void PartsFixture::Carry(engine::Vector2 from, engine::Vector2 to, int finger) {
    using Kind = engine::FingerEvent::Kind;
    Finger(Kind::Down, from, finger);
    // A short move of 30 pixels comes before the long one, so the drag gets under way near the
    // part and not at the goal.
    Finger(Kind::Move, {from.x + 30, from.y}, finger);
    Finger(Kind::Move, to, finger);
    Step();
}

// A complete gesture; the last step lets the drop's effects settle before the caller checks them.
void PartsFixture::Drag(engine::Vector2 from, engine::Vector2 to, int finger) {
    Carry(from, to, finger);
    Finger(engine::FingerEvent::Kind::Up, to, finger);
    Step();
}

int PartsFixture::Played(const std::string& eventName) {
    // The colon after the name keeps an event from matching a longer one that begins the same way.
    // The count covers what the log holds, so tests that need one drop's share compare before and
    // after.
    return engine::Log::Count("Fetching event sound with name: " + eventName + ":");
}

// False for a missing object, for one without an Image, and for an Image that is disabled or on an
// inactive object.
bool PartsFixture::Shown(const std::string& objectWithImage) {
    engine::Object* found = engine().FindObject(objectWithImage);
    const engine::Image* image = found ? found->GetComponent<engine::Image>() : nullptr;
    return image && image->isActiveAndEnabled();
}

bool PartsFixture::ActiveObject(const std::string& name) {
    engine::Object* found = engine().FindObject(name);
    return found && found->activeInHierarchy();
}

int PartsFixture::Ghosts() {
    const engine::Object* canvas = engine().FindObject("MakingCanvas");
    int ghosts = 0;
    // Looks at direct children of the canvas, which must be loaded. A ghost already marked for
    // destruction may still be in the list and is not counted.
    for (const engine::Transform* child : canvas->transform().children())
        if (child->object().name() == "draggingPart" && !child->object().IsBeingDestroyed()) ++ghosts;
    return ghosts;
}

}  // namespace test

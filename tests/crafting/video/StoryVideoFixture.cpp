/*
 * Writes a small workshop scene as JSON text, registers it under the birdhouse's name and drives
 * the story video player inside it. The scene names TestStoryController as a component, and its
 * buttons reach that controller through named actions, so the component and the actions have to be
 * registered before the scene loads. Control runs both ways: a tapped button ends in StopVideo or
 * PauseVideo on the player, and the player's calls back to the controller land in a list together
 * with its state at that moment. The lookup helpers search again at each use, because scenes come
 * and go while a test runs.
 */
#include "tests/crafting/video/StoryVideoFixture.h"

#include <stdexcept>

#include "crafting/storystarters/Storystarter.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/FingerEvent.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"

namespace test {

namespace {

using StorystarterName = WorldManager::StorystarterName;

// `rect` is the inside of the RectTransform without braces. `more` follows the closing brace
// directly, so it has to be empty or begin with a comma, or the JSON does not parse.
std::string Element(const std::string& name, const std::string& rect, const std::string& more) {
    return R"({"name": ")" + name + R"(", "components": [{"type": "RectTransform", )" + rect + "}" + more + "]}";
}

// Anchors in opposite corners with no extra size stretch an element over its whole parent.
const std::string kFull = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";

// Both anchors sit in the parent's middle, so x and y are offsets from there and sizeDelta is the
// full size: (130, 130, 800, 400) gives a 130 by 130 element 800 right and 400 up.
std::string Centred(int width, int height, int x = 0, int y = 0) {
    return R"("anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "anchoredPosition": [)" + std::to_string(x) + ", " +
           std::to_string(y) + R"(], "sizeDelta": [)" + std::to_string(width) + ", " + std::to_string(height) + "]";
}

// The height is fixed at 1080, so the width sets the ratio: 1440 gives 1.33, 1728 gives 1.6 and
// 1920 gives 1.78. Screens start transparent and take no taps.
std::string Screen(const std::string& name, int width) {
    return Element(name, Centred(width, 1080),
                   R"(, {"type": "Image", "color": [1, 1, 1, 0], "preserveAspect": true, "raycastTarget": false})");
}

// `action` must be a name registered in TestStoryController::Fields, since the click is sent to
// "Workshop" by that name.
std::string VideoButton(const std::string& name, int x, int y, const std::string& action) {
    return Element(name, Centred(130, 130, x, y),
                   R"(, {"type": "Image", "color": [1, 1, 1, 0]}, {"type": "Button", "onClick": [{"target": "Workshop", "action": ")" +
                       action + R"("}]})");
}

// The play and pause buttons share one place and one action, so the player decides which of them
// is live. videoScreens is listed in the order of ScreenRatio's values, which the ratio test also
// uses as indexes.
std::string WorkshopScene(const std::string& clip) {
    return R"({"objects": [
      {"name": "Workshop", "components": [{"type": "TestStoryController"}]},
      {"name": "VideoEvents", "active": false, "components": [{"type": "EventSystem"}]},
      {"name": "HelpingCamera", "active": false, "position": [0, 0, -10], "components": [{"type": "Camera", "orthographicSize": 5.4}]},
      {"name": "VideoCanvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "renderMode": "ScreenSpaceOverlay", "sortingOrder": 50}],
       "children": [)" +
           Element("Background", kFull, R"(, {"type": "Image", "color": [0, 0, 0, 0]})") + ", " +
           Screen("ScreenFourByThree", 1440) + ", " + Screen("ScreenSixteenByNine", 1920) + ", " +
           Screen("ScreenSixteenByTen", 1728) + ", " + VideoButton("CloseButton", 800, 400, "ExitVideoStory") + ", " +
           VideoButton("PauseButton", 0, -420, "PauseVideoStory") + ", " +
           VideoButton("PlayButton", 0, -420, "PauseVideoStory") + ", " +
           R"({"name": "Curtain", "active": false, "components": [{"type": "RectTransform", )" + kFull +
           R"(}, {"type": "Image", "color": [0.1, 0.15, 0.3, 1]}]}]},
      {"name": "StoryPlayer", "components": [
        {"type": "AudioSource", "outputAudioMixerGroup": "Tools"},
        {"type": "VideoPlayer", "clip": ")" + clip + R"(", "audioSource": "StoryPlayer"},
        {"type": "VideoStoryPlayer",
         "videoScreens": ["VideoCanvas/ScreenFourByThree", "VideoCanvas/ScreenSixteenByNine", "VideoCanvas/ScreenSixteenByTen"],
         "background": "VideoCanvas/Background", "closeButton": "VideoCanvas/CloseButton",
         "playButton": "VideoCanvas/PlayButton", "pauseButton": "VideoCanvas/PauseButton",
         "helpingCamera": "HelpingCamera", "loadingCurtain": "VideoCanvas/Curtain", "videoEventSystem": "VideoEvents"}]}
    ]})";
}

}  // namespace

// The scene sets no fields on this component, so the list is empty; the call matters for the two
// action names it registers on the way.
engine::FieldList<TestStoryController> TestStoryController::Fields() {
    engine::NamedActions::Register<TestStoryController>("ExitVideoStory", &TestStoryController::ExitVideoStory);
    engine::NamedActions::Register<TestStoryController>("PauseVideoStory", &TestStoryController::PauseVideoStory);
    return engine::FieldList<TestStoryController>();
}

// The player is looked up first because Note reads its state. The list is cleared last, so the
// controller's own FindStorystarter is not counted among the player's calls.
void TestStoryController::Awake() {
    player = object().engine().FindObjectOfType<VideoStoryPlayer>(true);
    FindStorystarter();
    calls.clear();
}

void TestStoryController::Note(const std::string& name) {
    calls.push_back({name, player ? player->state() : VideoStoryPlayer::State::Idle});
}

// The reference is reset first, so a search that finds no birdhouse leaves null and
// ExitToGamePressed then does nothing.
void TestStoryController::FindStorystarter() {
    Note("FindStorystarter");
    storystarter = nullptr;
    for (Storystarter* found : object().engine().FindObjectsOfType<Storystarter>(true))
        if (found->type() == StorystarterName::Birdhouse) storystarter = found;
}

void TestStoryController::SaveVideoStatus() {
    Note("SaveVideoStatus");
    isShowingFirstTime = false;
}

void TestStoryController::StorystarterButtonPressed() { Note("StorystarterButtonPressed"); }

// Acts on the starter of the last FindStorystarter, so after a reload that call has to come first.
void TestStoryController::ExitToGamePressed() {
    Note("ExitToGamePressed");
    if (storystarter) storystarter->UnloadScene(false);
}

void TestStoryController::ExitVideoStory() {
    isVideoActive = false;
    if (player) player->StopVideo(isShowingFirstTime);
}

void TestStoryController::PauseVideoStory() {
    if (player) player->PauseVideo();
}

std::vector<std::string> TestStoryController::callNames() const {
    std::vector<std::string> names;
    for (const Call& call : calls) names.push_back(call.name);
    return names;
}

void StoryVideoFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    StorystarterWorldFixture::RegisterComponents(registry);
    registry.Register<TestStoryController>("TestStoryController", TestStoryController::Fields());
}

void StoryVideoFixture::RegisterStoryWorkshop(const std::string& clip) {
    engine().scenes().RegisterSceneText(engine::EnumString(StorystarterName::Birdhouse), WorkshopScene(clip));
}

// Throws instead of asserting: a fatal assertion would return from this helper alone and let the
// test run on without a workshop.
void StoryVideoFixture::OpenWorkshopOverTheWorld(const std::string& clip) {
    RegisterStoryWorkshop(clip);
    BootAndLoadWorld();
    if (!Starter(StorystarterName::Birdhouse).LoadScene(nullptr)) throw std::runtime_error("the workshop did not open");
    StepUntilScenesSettled();
}

void StoryVideoFixture::LoadWorkshopAlone(const std::string& clip) {
    RegisterStoryWorkshop(clip);
    engine().scenes().LoadScene(engine::EnumString(StorystarterName::Birdhouse), engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
}

VideoStoryPlayer& StoryVideoFixture::Player() { return Get<VideoStoryPlayer>("StoryPlayer"); }
TestStoryController& StoryVideoFixture::Controller() { return Get<TestStoryController>("Workshop"); }

engine::Image& StoryVideoFixture::Image(const std::string& name) {
    for (engine::Image* image : engine().FindObjectsOfType<engine::Image>(true))
        if (image->object().name() == name) return *image;
    throw std::runtime_error("no image " + name);
}

// Counts 30 steps to a second, so the default of 10 allows 300. The state is checked before
// stepping, so one already reached costs no frame, and the last check covers the final step.
bool StoryVideoFixture::StepUntil(VideoStoryPlayer::State state, double seconds) {
    for (int frame = 0; frame < seconds * 30; ++frame) {
        if (Player().state() == state) return true;
        Step();
    }
    return Player().state() == state;
}

// Down and up go into separate steps, so a tap moves the player on by two frames.
void StoryVideoFixture::TapOverlay(const std::string& name) {
    const engine::Vector2 at = Image(name).DrawnScreenRect().center();
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, at});
    Step();
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, at});
    Step();
}

float StoryVideoFixture::MixerLevel(const std::string& parameter) {
    // Tests expect levels such as 0 and -80, so a value left at 1 stands out.
    float level = 1;
    engine::AudioSystem::Current().mixer().GetFloat(parameter, level);
    return level;
}

bool StoryVideoFixture::IsWorldPaused() { return Key(StorystarterName::Birdhouse).isGamePaused; }

}  // namespace test

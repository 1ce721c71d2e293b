/*
 * Opens a workshop scene through the world's story starter and works its pages with queued finger
 * events. OpenWorkshop has to run first, since it sets workshopScene, the name by which the other
 * methods find the scene. Paths are resolved by InWorkshop, turned into screen points by ScreenOf
 * and handed to Finger, on which Press, Carry and Drag are built. Each of these takes its own
 * steps, so their effects can be checked on return.
 */
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

#include <stdexcept>

#include "platform/scene/Scene.h"
#include "platform/storage/SaveStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace test {

// The scene's name is the enum's own name. The seen flag is written and saved before LoadScene, so
// it is in place when the workshop starts.
void StoryWorkshopFixture::OpenWorkshop(WorldManager::StorystarterName type, bool isVideoSeen) {
    workshopScene = engine::EnumString(type);
    WorldManager& world = BootAndLoadWorld();
    if (isVideoSeen) {
        engine().saves().Write("isShowingVideoFirstTime" + workshopScene, false, world.SetNewStateCached());
        world.SaveState();
    }
    if (!Starter(type).LoadScene(nullptr)) throw std::runtime_error("the workshop did not open");
    StepUntilScenesSettled();
    Step(2);
}

StorystarterManager& StoryWorkshopFixture::Manager() {
    auto* manager = InWorkshop("Workshop").GetComponent<StorystarterManager>();
    if (!manager) throw std::runtime_error("the workshop has no manager");
    return *manager;
}

VideoStoryPlayer& StoryWorkshopFixture::Player() {
    auto* player = InWorkshop("StoryPlayer").GetComponent<VideoStoryPlayer>();
    if (!player) throw std::runtime_error("the workshop has no video player");
    return *player;
}

// Hidden objects are found too, but ones being destroyed are skipped, so a replaced object of the
// same path is not returned. It throws when the scene is not loaded.
engine::Object& StoryWorkshopFixture::InWorkshop(const std::string& path) {
    const engine::Scene* scene = engine().scenes().GetSceneByName(workshopScene);
    if (scene)
        for (const auto& object : scene->objects())
            if (object->Path() == path && !object->IsBeingDestroyed()) return *object;
    throw std::runtime_error("no " + path + " in the workshop");
}

bool StoryWorkshopFixture::IsShown(const std::string& path) {
    const engine::Object& object = InWorkshop(path);
    const auto* image = object.GetComponent<engine::Image>();
    // An object without an Image counts as shown when it is active. With one, the Image must be
    // enabled as well.
    return object.activeInHierarchy() && (!image || image->enabled());
}

engine::Vector2 StoryWorkshopFixture::ScreenOf(const std::string& path) {
    return InWorkshop(path).GetComponent<engine::RectTransform>()->ScreenRect().center();
}

// One event and one step, so successive calls are handled in separate frames.
void StoryWorkshopFixture::Finger(engine::FingerEvent::Kind kind, engine::Vector2 screen, int finger) {
    engine::QueueFingerEvent(engine(), {kind, finger, screen});
    Step();
}

void StoryWorkshopFixture::Press(const std::string& path) {
    // The place is read once, so the lift lands on the same point even if the element moves or
    // hides on the touch.
    const engine::Vector2 at = ScreenOf(path);
    Finger(engine::FingerEvent::Kind::Down, at);
    Finger(engine::FingerEvent::Kind::Up, at);
    Step();
}

void StoryWorkshopFixture::Carry(const std::string& path, engine::Vector2 to, int finger) {
    using Kind = engine::FingerEvent::Kind;
    const engine::Vector2 from = ScreenOf(path);
    Finger(Kind::Down, from, finger);
    // A short move of 30 to the side comes before the long one, so the drag begins near the
    // element and not at the target.
    Finger(Kind::Move, {from.x + 30, from.y}, finger);
    Finger(Kind::Move, to, finger);
    Step();
}

void StoryWorkshopFixture::Drag(const std::string& path, engine::Vector2 to, int finger) {
    Carry(path, to, finger);
    Finger(engine::FingerEvent::Kind::Up, to, finger);
    Step();
}

void StoryWorkshopFixture::PressBack() {
    engine().keys().Press(engine::Keys::Key::Back);
    Step();
}

bool StoryWorkshopFixture::StepUntil(VideoStoryPlayer::State state) {
    for (int frame = 0; frame < 300; ++frame) {
        if (Player().state() == state) return true;
        Step();
    }
    // Looks once more, because the loop's last step may be the one that reached the state.
    return Player().state() == state;
}

bool StoryWorkshopFixture::IsWorkshopLoaded() { return engine().scenes().GetSceneByName(workshopScene) != nullptr; }

}  // namespace test

/*
 * Builds a small world for swipe tests and plays finger input into it frame by frame. A test loads
 * the scene first, then presses, moves and lifts fingers; each of these queues one event and runs
 * one frame. The last point of each finger is remembered, so lifting needs no position. Crates are
 * grabbed and placed through conversions between world units and pixels that follow the camera as
 * it moves.
 */
#include "tests/core/world/SwipeFixture.h"

#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "tests/core/objects/DragFixture.h"

namespace test {

namespace {

// A bare list of objects without its enclosing brackets, so that crates can be appended before the
// scene text is closed.
constexpr const char* kWorld = R"(
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 2.5}]},
  {"name": "Events", "components": [{"type": "EventSystem", "eventMask": ["Default"]}]},
  {"name": "Swiper", "components": [
     {"type": "SwipeManager", "minSwipeLength": 0.5, "maxSwipeTime": 0.3, "swipeSpeedUp": 1}]})";

engine::Camera& MainCamera() { return *engine::Camera::main(); }

}  // namespace

void SwipeFixture::SetUp() {
    EngineFixture::SetUp();
    // 500 pixels over a view 5 units high make the 100 pixels a unit that kPixelsPerUnit relies
    // on.
    engine().screen() = {1000, 500};
}

void SwipeFixture::TearDown() {
    // The editor flag is not tied to one engine, so it is reset here for the test that sets it.
    engine::Log::SetEditor(false);
    // The engine goes down before the checks, so that handlers which leave with their components
    // are already gone.
    EngineFixture::TearDown();
    // The world's events are static: no handler of this test may outlive it.
    EXPECT_TRUE(WorldManager::draggingObjectEvent.empty());
    EXPECT_TRUE(WorldManager::gamePaused.empty());
    EXPECT_TRUE(WorldManager::objectSwipeInteraction.empty());
}

void SwipeFixture::LoadSwipe(int crates) {
    std::string objects = kWorld;
    // Crates stand at y -1.8, -0.6, 0.6 and so on: boxes one unit high with a gap of 0.2. Four fit
    // into the view, the fourth reaching up to 2.3 of 2.5.
    for (int i = 0; i < crates; ++i)
        objects += ", " + Draggable({.name = "Crate" + std::to_string(i), .y = -1.8f + 1.2f * static_cast<float>(i),
                                     .kind = "TestDraggable"});
    LoadSceneText("Swipe", R"({"objects": [)" + objects + "]}", engine::LoadSceneMode::Single);
}

float SwipeFixture::CameraX() { return MainCamera().transform().position().x; }

float SwipeFixture::FrameTime() { return static_cast<float>(engine().clock().FixedFrameTime()); }

void SwipeFixture::Down(engine::Vector2 screen, engine::FingerId finger) {
    // Finger ids index an array of ten, so they must be 0 to 9.
    fingers_[finger] = screen;
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, finger, screen});
    Step();
}

void SwipeFixture::MoveTo(engine::Vector2 screen, engine::FingerId finger) {
    fingers_[finger] = screen;
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, finger, screen});
    Step();
}

void SwipeFixture::Up(engine::FingerId finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, finger, fingers_[finger]});
    Step();
}

void SwipeFixture::Swipe(engine::Vector2 from, float pixelsPerFrame, int frames, engine::FingerId finger) {
    Down(from, finger);
    // Each point is computed from the start, so rounding does not add up. The whole swipe runs
    // frames + 2 frames, counting the press and the lift.
    for (int i = 1; i <= frames; ++i) MoveTo({from.x + pixelsPerFrame * static_cast<float>(i), from.y}, finger);
    Up(finger);
}

void SwipeFixture::Grab(const DraggableObject& crate, engine::FingerId finger) {
    const engine::Vector2 at = ScreenOf(crate.transform().position());
    Down(at, finger);
    // 20 pixels, or 0.2 units to the right, is enough to begin the drag.
    MoveTo({at.x + 20, at.y}, finger);
}

void SwipeFixture::PutAtViewportX(DraggableObject& crate, float viewportX) {
    const engine::Vector3 at = crate.transform().position();
    // Through the pixel, so viewport x such as 0.1 come back exactly.
    const float width = static_cast<float>(engine().screen().width);
    // For viewport x 0.02 this gives 20 - 500 = -480 pixels, so the crate lands 4.8 units left of
    // the camera. Height and depth stay as they were.
    crate.transform().SetPosition({CameraX() + (viewportX * width - width / 2) / kPixelsPerUnit, at.y, at.z});
}

engine::Vector2 SwipeFixture::ScreenOf(engine::Vector3 world) { return MainCamera().WorldToScreenPoint(world).XY(); }

float SwipeFixture::WorldXAt(engine::Vector2 screen) { return MainCamera().ScreenToWorldPoint({screen.x, screen.y, 0}).x; }

}  // namespace test

#pragma once
#include <string>

#include "core/world/SwipeManager.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestDraggables.h"

namespace test {

// The camera's tiny world: a screen of 1000x500 pixels and the main camera at (0, 0, -10) with a
// half-height of 2.5, so 100 pixels a unit and a view 10 units wide; the swipe manager (a swipe of
// at least 0.5 units and at most 0.3 seconds glides, at most 1 unit a frame) and the crates a test
// asks for, 1x1 boxes to drag.
class SwipeFixture : public EngineFixture {
protected:
    static constexpr float kPixelsPerUnit = 100;

    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override { RegisterTestDraggables(registry); }

    // Crates named "Crate0".."Crate<n-1>" stand one above the other in the middle of the view.
    void LoadSwipe(int crates = 0);
    SwipeManager& swiper() { return Get<SwipeManager>("Swiper"); }
    TestDraggable& Crate(int number) { return Get<TestDraggable>("Crate" + std::to_string(number)); }
    float CameraX();
    float FrameTime();

    // Each queues one event of the finger at a screen point (pixels) and runs one frame.
    void Down(engine::Vector2 screen, engine::FingerId finger = 0);
    void MoveTo(engine::Vector2 screen, engine::FingerId finger = 0);
    void Up(engine::FingerId finger = 0);
    // Down, `frames` moves of `pixelsPerFrame` along x, and up.
    void Swipe(engine::Vector2 from, float pixelsPerFrame, int frames, engine::FingerId finger = 0);
    // The finger presses the crate and moves past the drag threshold: its drag has begun.
    void Grab(const DraggableObject& crate, engine::FingerId finger);
    // Puts the crate at that viewport x, where its finger holds it still.
    void PutAtViewportX(DraggableObject& crate, float viewportX);
    engine::Vector2 ScreenOf(engine::Vector3 world);
    // The world x under a screen point now.
    float WorldXAt(engine::Vector2 screen);

private:
    engine::Vector2 fingers_[10];
};

}  // namespace test

#pragma once
#include <string>

#include "crafting/tools/ToolManager.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"

namespace test {

// A workshop controller for the parts' fixtures: it counts the placements it is told of (the
// kinds play their step sound there) and has no steps of its own.
class PartsTestManager : public ToolManager {
public:
    PartsTestManager() : ToolManager(WorldManager::ToolName::Bowl) {}
    int partsPlaced = 0;
    void WhenPartPlaced() override { ++partsPlaced; }

protected:
    void StartTileMaking() override {}
    void GoToNextStep() override {}
    CraftInfoPtr SetSpecificCraft() override { return nullptr; }
    void ClearTheStage() override {}
};

// A tiny workshop: the camera shows the 1920x1080 world canvas "MakingCanvas" (scale 0.01, at the
// origin) at one screen pixel per canvas unit, so a canvas point (x, y) is the screen pixel
// (960 + x, 540 + y) and the world point (x, y) / 100. It holds the controller (by default
// "ToolController"; Next at "MakingCanvas/Next" with its star "MakingCanvas/Next/Star"), the catalogue (below) and
// whatever a test puts on the canvas and in the world. Sprites made in memory: "Red", "Blue" and
// "Green" (100x100 px squares), "Front" (100x40). Sounds are counted by their lookups.
class PartsFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // Loads the workshop with these objects as children of the canvas and these world objects.
    void LoadWorkshop(const std::string& canvasChildren, const std::string& worldObjects = "");
    // The workshop's controller object, referring to Next and its star.
    virtual std::string ControllerObject() const;
    PartsTestManager& manager();

    // An interface element's middle on the screen.
    engine::Vector2 ScreenOf(const std::string& element);
    static engine::Vector2 ScreenOfCanvasPoint(engine::Vector2 canvasPoint) { return {960 + canvasPoint.x, 540 + canvasPoint.y}; }
    static engine::Vector2 ScreenOfWorldPoint(engine::Vector2 world) { return ScreenOfCanvasPoint(world * 100); }

    // Each queues one event of the finger and runs one frame.
    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 screen, int finger = 0);
    // Down at `from`, past the drag threshold, to `to`, and one more frame for the triggers.
    void Carry(engine::Vector2 from, engine::Vector2 to, int finger = 0);
    // Carry, then release (a frame), then a frame for what the drop starts.
    void Drag(engine::Vector2 from, engine::Vector2 to, int finger = 0);

    static int Played(const std::string& eventName);
    bool Shown(const std::string& objectWithImage);
    bool ActiveObject(const std::string& name);
    // The drag ghosts under the canvas now.
    int Ghosts();
};

}  // namespace test

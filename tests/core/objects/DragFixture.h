#pragma once
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestDraggables.h"

class DraggablesManager;

namespace test {

// A draggable's scene text: a 1x1 box drawn at the sort order, its standing point "Feet" at
// (0, -0.5) under it, and more fields or children.
struct DraggableSetup {
    std::string name;
    float x = 0;
    float y = 0;
    int order = 0;
    std::string kind = "TestMovable";
    std::string objectType = "Movable";
    std::string moreFields = "";
    std::string moreComponents = "";
    std::string moreChildren = "";
    bool withFeet = true;
    bool active = true;
};
std::string Draggable(const DraggableSetup& setup);

// The drag system's tiny world. The camera (half-height 5 at (0, 0, -10)) shows x in [-8.9, 8.9]
// and y in [-5, 5], 108 pixels a unit; touches reach objects, not areas. Under the meadow's
// playground lie ground (x in [-5, 3], y in [-6, -2]) and water (x in [3, 9], y in [-5.5, -2]);
// left of x = -5 there is nothing to stand on. A house lies out of sight, at y = 20.
class DragFixture : public EngineFixture {
protected:
    static constexpr float kGroundTop = -2;
    static constexpr float kScreenBottom = -5;

    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // Loads the world, in place of the last one, with these objects (JSON objects, comma
    // separated) at its root and those under the playground's registry, then raises
    // allDataLoaded so the areas are collected.
    void LoadDrag(const std::string& objects, const std::string& registryChildren = "");
    TestMovable& Movable(const std::string& name);
    DraggablesManager& Registry(const std::string& name = "Registry");

    // Each queues one finger event at a world point and runs one frame.
    void Press(engine::Vector2 at, engine::FingerId finger = 0);
    void MoveTo(engine::Vector2 at, engine::FingerId finger = 0);
    void Release(engine::Vector2 at, engine::FingerId finger = 0);
    // Press at `from`, a move past the drag threshold, a move to `to`, and the release there.
    void DragAndDrop(engine::Vector2 from, engine::Vector2 to, engine::FingerId finger = 0);
    void Tap(engine::Vector2 at);

    float FrameTime();
    static engine::Vector2 Feet(const DraggableObject& object);
    // A point well inside the object's box, a quarter above its feet: presses there hit it.
    static engine::Vector2 Grip(const DraggableObject& object);
    // Equal to within float rounding of the screen's pixels.
    static ::testing::AssertionResult Near(engine::Vector2 actual, engine::Vector2 expected);

    // Every start and end of a drag raised, as "<name>.start" and "<name>.end".
    std::vector<std::string> dragEvents;

private:
    template <class T>
    T& Find(const std::string& name);
    int scenes_ = 0;
};

}  // namespace test

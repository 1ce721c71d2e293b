/*
 * Builds a small world as JSON text, loads it as one scene and drives it with queued finger
 * events, running a frame after each. A test writes its objects with Draggable and hands them to
 * LoadDrag, which splices them into the fixed world text and then raises allDataLoaded. From SetUp
 * on, the starts and ends of drags are collected in dragEvents for the tests to compare. The
 * events are static and outlast a test, so TearDown has to drop the subscription made in SetUp.
 */
#include "tests/core/objects/DragFixture.h"

#include <cmath>
#include <stdexcept>

#include <gtest/gtest.h>

#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace test {

namespace {

// Stops inside the registry's open children array, so it is not valid JSON by itself. The
// registry's children and then kWorldAfterRegistry must follow; the latter closes the array and
// leaves the root list open for more objects.
constexpr const char* kWorld = R"(
  {"name": "Camera", "tag": "MainCamera", "position": [0, 0, -10],
   "components": [{"type": "Camera", "orthographicSize": 5}]},
  {"name": "Events", "components": [{"type": "EventSystem", "eventMask": ["Default"]}]},
  {"name": "Ground manager", "components": [{"type": "StandingAreasManager"}]},
  {"name": "Meadow", "components": [{"type": "SceneCommander", "sceneName": "Lake"}], "children": [
    {"name": "Playground", "components": [{"type": "Playground"}], "children": [
      {"name": "Registry", "components": [{"type": "DraggablesManager", "area": "Lake"}], "children": [)";
// Then the registry's children.
constexpr const char* kWorldAfterRegistry = R"(]},
      {"name": "Ground", "layer": "Stand area", "position": [-1, -4],
       "components": [{"type": "BoxCollider2D", "size": [8, 4]},
                      {"type": "StandingArea", "standType": "CommonGround", "layer": "Playground"}]},
      {"name": "Water", "layer": "Stand area", "position": [6, -3.75],
       "components": [{"type": "BoxCollider2D", "size": [6, 3.5]},
                      {"type": "StandingArea", "standType": "Water", "layer": "Foreground"}]}]},
    {"name": "Cottage", "position": [0, 20], "components": [{"type": "House"}], "children": [
      {"name": "CottageRegistry", "components": [{"type": "DraggablesManager", "area": "DolvikHouse"}]},
      {"name": "Floor", "layer": "Stand area",
       "components": [{"type": "BoxCollider2D", "size": [4, 2]},
                      {"type": "StandingArea", "standType": "CommonHouseFloor", "layer": "HouseMiddle"}]}]}]})";

std::string Number(float value) { return std::to_string(value); }

// The camera's half-height of 5 units spans 540 pixels, hence 108 a unit around the middle at
// (960, 540). World (-3, -3) becomes pixel (636, 216).
engine::Vector2 Screen(engine::Vector2 world) { return {960 + 108 * world.x, 540 + 108 * world.y}; }

}  // namespace

// The standing point's path starts at the object's own name, which suits an object at the scene's
// root.
std::string Draggable(const DraggableSetup& setup) {
    const std::string points = setup.withFeet ? R"(, "standingPoints": [")" + setup.name + R"(/Feet"])" : "";
    std::string children = setup.withFeet ? R"({"name": "Feet", "position": [0, -0.5]})" : "";
    // The separator is needed only after Feet; without feet, a leading comma would break the JSON.
    if (!setup.moreChildren.empty()) children += (children.empty() ? "" : ", ") + setup.moreChildren;
    // moreFields lands inside the draggable's own component and moreComponents right after it, so
    // both texts must begin with a comma. moreChildren must not, as its comma is added above.
    return R"({"name": ")" + setup.name + R"(", "active": )" + (setup.active ? "true" : "false") + R"(, "position": [)" + Number(setup.x) + ", " + Number(setup.y) +
           R"(], "components": [{"type": "BoxCollider2D", "size": [1, 1]}, {"type": "SpriteRenderer", "sortingOrder": )" +
           std::to_string(setup.order) + R"(}, {"type": ")" + setup.kind + R"(", "objectType": ")" + setup.objectType +
           R"(")" + points + setup.moreFields + "}" + setup.moreComponents + R"(], "children": [)" + children + "]}";
}

void DragFixture::SetUp() {
    EngineFixture::SetUp();
    // The fixture's address is the key under which TearDown unsubscribes. The handler writes to
    // this object, so it must not stay subscribed after the test.
    WorldManager::draggingObjectEvent.Subscribe(this, [this](bool isDragging, DraggableObject* sender) {
        dragEvents.push_back(sender->name() + (isDragging ? ".start" : ".end"));
    });
}

void DragFixture::TearDown() {
    WorldManager::draggingObjectEvent.Unsubscribe(this);
    // The editor flag belongs to the log as a whole, not to one test, so it is put back for the
    // next one.
    engine::Log::SetEditor(false);
    // The emptiness checks come after the base teardown, so handlers that are dropped while the
    // engine goes down do not count as left over.
    EngineFixture::TearDown();
    // The world's events are static: no handler of this test may outlive it.
    EXPECT_TRUE(WorldManager::draggingObjectEvent.empty());
    EXPECT_TRUE(WorldManager::allDataLoaded.empty());
    EXPECT_TRUE(WorldManager::addedObjectToArea.empty());
}

void DragFixture::RegisterComponents(engine::ComponentRegistry& registry) {
    RegisterTestDraggables(registry);
    registry.Register<House>("House");
}

void DragFixture::LoadDrag(const std::string& objects, const std::string& registryChildren) {
    // The counter gives each load its own scene name, Drag1, Drag2 and so on, so one test can load
    // several worlds in turn.
    LoadSceneText("Drag" + std::to_string(++scenes_),
                  std::string(R"({"objects": [)") + kWorld + registryChildren + kWorldAfterRegistry +
                      (objects.empty() ? "" : ", ") + objects + "]}",
                  engine::LoadSceneMode::Single);
    WorldManager::allDataLoaded.Raise();
}

// Defined here and not in the header, so it can serve just the callers in this file, Movable and
// Registry. A missing object is recorded by name and then throws; an object without the asked
// component throws as well, since a reference cannot stand for nothing.
template <class T>
T& DragFixture::Find(const std::string& name) {
    engine::Object* found = engine().FindObject(name);
    EXPECT_NE(found, nullptr) << name;
    T* component = found ? found->GetComponent<T>() : nullptr;
    if (!component) throw std::runtime_error("no " + name + " of the asked kind");
    return *component;
}

TestMovable& DragFixture::Movable(const std::string& name) { return Find<TestMovable>(name); }
DraggablesManager& DragFixture::Registry(const std::string& name) { return Find<DraggablesManager>(name); }

void DragFixture::Press(engine::Vector2 at, engine::FingerId finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, finger, Screen(at)});
    Step();
}

void DragFixture::MoveTo(engine::Vector2 at, engine::FingerId finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, finger, Screen(at)});
    Step();
}

void DragFixture::Release(engine::Vector2 at, engine::FingerId finger) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, finger, Screen(at)});
    Step();
}

// Runs four frames, one per event. The first move goes half a unit, 54 pixels, to the side.
void DragFixture::DragAndDrop(engine::Vector2 from, engine::Vector2 to, engine::FingerId finger) {
    Press(from, finger);
    MoveTo({from.x + 0.5f, from.y}, finger);
    MoveTo(to, finger);
    Release(to, finger);
}

// Two frames with no move between them, so the finger covers no distance that could count as a
// drag.
void DragFixture::Tap(engine::Vector2 at) {
    Press(at);
    Release(at);
}

float DragFixture::FrameTime() { return static_cast<float>(engine().clock().FixedFrameTime()); }

::testing::AssertionResult DragFixture::Near(engine::Vector2 actual, engine::Vector2 expected) {
    // Applies to each axis by itself. A pixel is 1/108, about 0.009 units, so this still catches
    // an error far smaller than one pixel.
    constexpr float kTolerance = 1e-5f;
    if (std::abs(actual.x - expected.x) <= kTolerance && std::abs(actual.y - expected.y) <= kTolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", "
                                         << expected.y << ")";
}

// Reads the first standing point without a check: the object must have one, which rules out a
// setup with withFeet off.
engine::Vector2 DragFixture::Feet(const DraggableObject& object) {
    const engine::Vector3 at = object.standingPoints.front()->position();
    return {at.x, at.y};
}

// Feet lie 0.5 below the middle of the 1x1 box, so the grip is 0.25 below it. For an object at y =
// -2.3 the feet are at -2.8 and the grip at -2.55.
engine::Vector2 DragFixture::Grip(const DraggableObject& object) {
    const engine::Vector2 feet = Feet(object);
    return {feet.x, feet.y + 0.25f};
}

}  // namespace test

/*
 * Drives the loaded "World" from a test: loads or reloads it, finds its parts, moves the camera
 * and feeds finger events. Camera moves and finger events step frames as they go, and loads step
 * until the scenes settle. World points become screen points through the camera's current place,
 * so the camera has to look at a point before a finger goes there. The single-object lookups throw
 * when they find nothing, which lets them return references.
 */
#include "tests/support/RealWorldFixture.h"

#include <algorithm>
#include <stdexcept>

#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/HouseFacade.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Template.h"

namespace test {

namespace {

// MakeProp and LeftFoot() rely on two things here: "LeftFoot" comes first in standingPoints, and
// its position equals kLeftFoot, so the two change together.
constexpr const char* kProp = R"({"objects": [
  {"name": "Crate", "components": [
     {"type": "BoxCollider2D", "size": [1, 1]},
     {"type": "SpriteRenderer", "sortingLayerName": "Playground"},
     {"type": "TestMovable", "objectType": "Movable", "sortingLayerName": "Playground",
      "standingPoints": ["Crate/LeftFoot", "Crate/RightFoot"]}],
   "children": [{"name": "LeftFoot", "position": [-0.3, -0.5]}, {"name": "RightFoot", "position": [0.3, -0.5]}]}
]})";

// The left foot's place in the prop.
constexpr engine::Vector2 kLeftFoot{-0.3f, -0.5f};

engine::Camera& MainCamera() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) throw std::runtime_error("the world has no main camera");
    return *camera;
}

}  // namespace

void RealWorldFixture::SetUp() {
    EngineFixture::SetUp();
    RegisterStandIns();
    // No helper sets the counter back, so a test that reloads the world compares with the value
    // from before.
    WorldManager::allDataLoaded.Subscribe(this, [this] { ++allDataLoadedRaised; });
}

void RealWorldFixture::RegisterStandIns() {
    engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
    engine().scenes().RegisterTemplateText("Crate", kProp);
}

void RealWorldFixture::TearDown() {
    // The world's events are static: nothing of this test may stay in them.
    WorldManager::allDataLoaded.Unsubscribe(this);
    EngineFixture::TearDown();
}

void RealWorldFixture::RegisterComponents(engine::ComponentRegistry& registry) { RegisterTestDraggables(registry); }

WorldManager& RealWorldFixture::LoadWorld() {
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    WorldManager* world = WorldManager::Instance();
    if (!world) throw std::runtime_error("\"World\" made no world manager");
    EXPECT_EQ(world->currentLoadingSceneIndex(), world->sceneCount());
    return *world;
}

WorldManager& RealWorldFixture::BootAndLoadWorld() {
    engine().scenes().LoadScene("Preload", engine::LoadSceneMode::Single);
    // The boot goes on to the menu by itself; that has to settle first, or it could get in the way
    // of loading "World".
    StepUntilScenesSettled();
    return LoadWorld();
}

WorldManager& RealWorldFixture::PauseAndReloadWorld() {
    // The pause has to come before Restart, as the new run starts from what the pause stored.
    engine().SetApplicationPaused(true);
    Restart();
    // The texts belong to the engine's scenes, so they are registered again after Restart and
    // before anything loads.
    RegisterStandIns();
    return LoadWorld();
}

WorldManager& RealWorldFixture::PauseAndRebootWorld() {
    engine().SetApplicationPaused(true);
    Restart();
    RegisterStandIns();
    return BootAndLoadWorld();
}

engine::Transform& RealWorldFixture::Part(WorldManager::SceneNames part) {
    engine::Object* found = engine().FindObject(engine::EnumName(part));
    if (!found) throw std::runtime_error("no part " + std::string(engine::EnumName(part)));
    return found->transform();
}

House& RealWorldFixture::HouseOf(WorldManager::SceneNames part) {
    House* house = Part(part).object().GetComponentInChildren<House>(true);
    if (!house) throw std::runtime_error("no house in " + std::string(engine::EnumName(part)));
    return *house;
}

// Goes straight to the facade, with no finger event and no frame, so a test steps by itself for
// whatever follows later.
void RealWorldFixture::OpenHouse(WorldManager::SceneNames part) {
    House& house = HouseOf(part);
    if (!house.scriptHouseFacade) throw std::runtime_error("a house without its facade");
    house.scriptHouseFacade->DoorOpened();
}

DraggablesManager& RealWorldFixture::Registry(WorldManager::Locations location) {
    for (DraggablesManager* registry : engine().FindObjectsOfType<DraggablesManager>())
        if (registry->area == location) return *registry;
    throw std::runtime_error("no registry " + std::string(engine::EnumName(location)));
}

std::vector<StandingArea*> RealWorldFixture::StandingAreas() { return engine().FindObjectsOfType<StandingArea>(); }

void RealWorldFixture::LookAt(WorldManager::SceneNames part) { MoveCameraTo(Part(part)); }

// Moves along x alone, at most 9.6 units a frame: a way of 24 takes steps of 9.6, 9.6 and 4.8.
// With no way to go at the start, no frame passes.
void RealWorldFixture::MoveCameraTo(const engine::Transform& target) {
    engine::Transform& camera = MainCamera().transform();
    // The target is read again each frame: a wrap may move it, and an edge scroll the camera.
    for (float way = target.position().x - camera.position().x; way != 0;
         way = target.position().x - camera.position().x) {
        const float step = std::clamp(way, -kCameraStep, kCameraStep);
        camera.SetPosition(camera.position() + engine::Vector3{step, 0, 0});
        Step();
        // The step that covered the whole way ends the loop without another look at the target; a
        // wrap or an edge scroll in that frame would otherwise start it again.
        if (step == way) return;
    }
}

TestMovable& RealWorldFixture::MakeProp(engine::Vector2 feet) {
    engine::Transform& registry = Registry(WorldManager::Locations::StagePlayground).transform();
    engine::Object* prop = engine::Template::FromFile("Crate").Instantiate(&registry);
    if (!prop) throw std::runtime_error("the prop was not made");
    // The prop's origin is set off from `feet` by the foot's own place: for feet (5, -2) it goes
    // to (5.3, -1.5).
    prop->transform().SetPosition({feet.x - kLeftFoot.x, feet.y - kLeftFoot.y, 0});
    return *prop->GetComponent<TestMovable>();
}

engine::Vector2 RealWorldFixture::LeftFoot(const DraggableObject& object) {
    const engine::Vector3 at = object.standingPoints.front()->position();
    return {at.x, at.y};
}

void RealWorldFixture::Finger(engine::FingerEvent::Kind kind, engine::Vector2 world) {
    const engine::Vector3 screen = MainCamera().WorldToScreenPoint({world.x, world.y, 0});
    engine::QueueFingerEvent(engine(), {kind, 0, {screen.x, screen.y}});
    Step();
}

void RealWorldFixture::Tap(engine::Vector2 world) {
    Finger(engine::FingerEvent::Kind::Down, world);
    Finger(engine::FingerEvent::Kind::Up, world);
}

void RealWorldFixture::DragTo(const DraggableObject& object, WorldManager::SceneNames part, engine::Vector2 feet) {
    DragOver(object, part, feet);
    LetGo(feet);
}

void RealWorldFixture::DragOver(const DraggableObject& object, WorldManager::SceneNames part, engine::Vector2 at) {
    const engine::Vector3 centre = object.transform().position();
    const engine::Vector2 from{centre.x, centre.y};
    Finger(engine::FingerEvent::Kind::Down, from);
    // Past the drag threshold first, so the move is a drag and not a tap.
    Finger(engine::FingerEvent::Kind::Move, {from.x + 0.5f, from.y});
    // The finger stays down while the camera moves. The last point is converted after that, with
    // the camera's new place.
    LookAt(part);
    Finger(engine::FingerEvent::Kind::Move, at);
}

// DragTo passes the point of the last move again, so the release adds no movement of its own while
// the camera stays put.
void RealWorldFixture::LetGo(engine::Vector2 at) { Finger(engine::FingerEvent::Kind::Up, at); }

// A source counts only as a direct child of the maker, with the event's name as its object's name.
int RealWorldFixture::Sounding(const std::string& eventName, const engine::Component& maker) {
    int count = 0;
    for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
        count += source->object().name() == eventName && source->isPlaying() &&
                 source->transform().parent() == &maker.transform();
    return count;
}

void RealWorldFixture::ExpectNoMissingName() {
    // The checks don't stop at the first failure, so each offending line is reported with its
    // text.
    for (const engine::Log::Line& line : engine::Log::Lines()) {
        EXPECT_EQ(line.text.find("has no clip"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("not found"), std::string::npos) << line.text;
    }
}

}  // namespace test

#pragma once
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestDraggables.h"

class DraggablesManager;
class House;
class StandingArea;

namespace test {

// The game's own "World" and its eleven parts, loaded from the asset files. Only the main menu,
// which the world leaves for, is a stand-in.
class RealWorldFixture : public EngineFixture {
protected:
    // Each part is one screen wide, side by side from x = 0.
    static constexpr float kPartWidth = 19.2f;
    static constexpr float kCameraStep = kPartWidth / 2;

    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // Loads "World" as the menu does and steps until the parts have arrived.
    WorldManager& LoadWorld();
    // The boot path: "Preload" on its own (it goes on to the menu), then "World".
    WorldManager& BootAndLoadWorld();
    // Stores everything as an application pause does, starts the game anew on the same data
    // folder and loads "World" again.
    WorldManager& PauseAndReloadWorld();
    // The same through the boot path, so the boot scene's managers (the craft store) start anew too.
    WorldManager& PauseAndRebootWorld();

    engine::Transform& Part(WorldManager::SceneNames part);
    DraggablesManager& Registry(WorldManager::Locations location);
    House& HouseOf(WorldManager::SceneNames part);
    // Opens the house of a part as its upper door does; a new game starts with every house closed.
    void OpenHouse(WorldManager::SceneNames part);
    std::vector<StandingArea*> StandingAreas();
    // Moves the main camera over the part (or the object) as a swipe would, half a part a frame:
    // the strip wraps one part per change of the nearest part.
    void LookAt(WorldManager::SceneNames part);
    void MoveCameraTo(const engine::Transform& target);

    // A prop of two standing points, "LeftFoot" (its holding point) and "RightFoot" 0.6 to the
    // right, resting under the Stage part's playground registry with its left foot at `feet`.
    TestMovable& MakeProp(engine::Vector2 feet);
    static engine::Vector2 LeftFoot(const DraggableObject& object);
    // A finger presses the object where the camera looks now, drags it while the camera moves
    // over `part`, and lets go with the object's left foot at `feet` (world).
    void DragTo(const DraggableObject& object, WorldManager::SceneNames part, engine::Vector2 feet);
    // The same in two halves: the drag up to the last move, held there, and the finger let go.
    void DragOver(const DraggableObject& object, WorldManager::SceneNames part, engine::Vector2 at);
    void LetGo(engine::Vector2 at);

    // The sources of the event that play now, attached to what makes the sound.
    int Sounding(const std::string& eventName, const engine::Component& maker);
    // No line of the log names a clip a skeleton lacks or anything else not found.
    void ExpectNoMissingName();

    // One finger event at a world point where the camera looks now, then a frame.
    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 world);
    void Tap(engine::Vector2 world);

    int allDataLoadedRaised = 0;

private:
    void RegisterStandIns();
};

}  // namespace test

#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/world/WorldManager.h"
#include "platform/input/FingerEvent.h"
#include "platform/math/Vector.h"
#include "platform/scene/Object.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/EngineFixture.h"

class DraggablesManager;
class MovableObject;
class Tuftkin;

namespace test {

// Where the objects of PropWorld's lists lie, as paths for the references inside them.
inline constexpr const char* kMeadowPath = "Stage/Meadow/StagePlaygroundRegistry";
inline constexpr const char* kStagePath = "Stage";
inline constexpr const char* kGardenPath = "Garden/GardenArea/GardenRegistry";
inline constexpr const char* kCottagePath = "Stage/Cottage/DolvikHouseRegistry";

// A prop's scene text: a 1x1 box drawn on "Playground" with its standing points (default one,
// "Feet", at (0, -0.5)), a MovableObject of `kind` and an ObjectInteraction, tagged
// "InteractiveObject".
struct PropSetup {
    std::string name;
    float x = 0;
    float y = 0;
    std::string kind = "MovableObject";
    std::string interaction = "hold";
    std::string item = "toy";
    std::string fields = R"(, "isHoldableByTuftkins": true)";
    std::vector<engine::Vector2> points = {{0, -0.5f}};
    std::string moreComponents = "";
    std::string moreChildren = "";
    std::string layer = "Default";
    std::string parent = kMeadowPath;
};
std::string Prop(const PropSetup& setup);
// A character standing with its feet at (x, y - 1): a 1x2 body on "Holder" tagged "Tuftkin", a
// reach box on the layer "Tuftkin" and a hand anchor "Hand" 0.3 above its middle.
std::string Character(const std::string& name, float x, float y, const std::string& parent = kMeadowPath);
// A 3.4x1.2 basket on "Holder" with a sorting group on "Playground" and `places` places in a row
// 1.1 apart, 0.1 below its middle, so a prop in it lies lower and takes the touches that reach
// it; `carried` makes it a prop itself, standing on its bottom, which cannot go into baskets.
std::string BasketObject(const std::string& name, float x, float y, int places, bool carried = false,
                         const std::string& parent = kMeadowPath);

// What the tiny world holds besides its fixed frame; each is a comma-separated list of objects.
struct PropWorld {
    std::string meadow = "";  // under the meadow's registry (location StagePlayground)
    std::string stage = "";   // under the first part's root, in no registry
    std::string garden = "";  // under the Garden part's registry
    std::string cottage = ""; // under the cottage's registry (location DolvikHouse), a House at y = 20
};

// A tiny assembled world: the real boot scene's sounds, the splash pool, a camera (half-height 5
// at the origin, 108 pixels a unit) and eleven parts, the first with the meadow: ground for
// x < 2 (top y = -2), straight water for 2 < x < 6 (top y = -2) and sloping water beyond; nothing
// to stand on left of x = -8.9. The Garden part lies at x = 120.
class PropFixture : public EngineFixture {
protected:
    static constexpr float kGroundTop = -2;
    static constexpr float kGardenX = 120;

    void SetUp() override;
    void TearDown() override;
    // Houses are not yet in the world's scenes; the cottage is one.
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    WorldManager& LoadWorld(const PropWorld& world);
    // Stops in the frame that raised allDataLoaded, before any routine resumed.
    WorldManager& LoadWorldUntilAssembled(const PropWorld& world);
    // Stores everything as an application pause does, starts a new engine on the same folder
    // and loads the same world again.
    WorldManager& Reload(const PropWorld& world);

    MovableObject& Movable(const std::string& name);
    Tuftkin& Character(const std::string& name);
    DraggablesManager& Registry(WorldManager::Locations location);

    // Each queues one finger event at a world point and runs one frame.
    void Press(engine::Vector2 at);
    void MoveTo(engine::Vector2 at);
    void Release(engine::Vector2 at);
    // Press at `from`, a move past the drag threshold, moves through `via` and to `to`, release.
    void DragAndDrop(engine::Vector2 from, engine::Vector2 to, const std::vector<engine::Vector2>& via = {});
    void Tap(engine::Vector2 at);

    static engine::Vector2 At(const engine::Component& component);

    // The device file's keys of an object, and the in-memory instance file's.
    bool Stored(const std::string& key, const std::string& file);
    bool Cached(const std::string& key, const MovableObject& object);
    // The clip indices of the event's sources playing now.
    std::vector<std::string> PlayingClips(const std::string& eventName);

    // Writes a key into the device file, as an earlier run would have stored it.
    template <class T>
    void SaveOnDevice(const std::string& file, const std::string& key, const T& value);

    int addedToArea = 0;
    int allDataLoadedRaised = 0;

private:
    WorldManager& StartWorld(const PropWorld& world);
    void Finger(engine::FingerEvent::Kind kind, engine::Vector2 at);
    void RegisterScenes(const PropWorld& world);
};

template <class T>
void PropFixture::SaveOnDevice(const std::string& file, const std::string& key, const T& value) {
    engine().saves().Write(key, value, file, engine::SaveSettings::Cache());
    engine().saves().Store(file);
}

}  // namespace test

#pragma once
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"

class Key;
class Keyhole;

namespace test {

// A tiny world with the real boot scene's sounds and session, a home button, and on the first
// part a tool key on a hook below its keyhole for the kinds Food (x -6), Lamp (x -2) and Mask
// (x 2; the world has no "MaskTool"), and a basket at x 6. Keys hang at y 0, keyholes at y 3.
// "FoodTool" is a stand-in holding only a FoodManager (foodTool; empty: the real workshop),
// "LampTool" an empty one. The camera looks at the origin, 108 pixels
// a unit. Sounds are counted by their lookups, which the editor switch logs.
class KeyFixture : public EngineFixture {
protected:
    static constexpr float kHookY = 0;
    static constexpr float kKeyholeY = 3;
    static float KindX(WorldManager::ToolName kind);

    void SetUp() override;
    void TearDown() override;

    // `mode` Additive keeps the scenes loaded before, which then update before the world.
    WorldManager& LoadWorld(engine::LoadSceneMode mode = engine::LoadSceneMode::Single);
    Key& ToolKey(WorldManager::ToolName kind);
    Keyhole& ToolKeyhole(WorldManager::ToolName kind);

    // Each queues one event of `finger` at a world point and runs one frame.
    void Press(engine::Vector2 at, int finger = 0);
    void MoveTo(engine::Vector2 at, int finger = 0);
    void Release(engine::Vector2 at, int finger = 0);
    // Press on the key at home, a move past the drag threshold, then a move to `to`.
    void PickUp(WorldManager::ToolName kind, engine::Vector2 to);
    void DragKeyInto(WorldManager::ToolName kind);

    // The plays of the event so far.
    static int Played(const std::string& eventName);
    float Mixer(const std::string& parameter);
    bool HomeButtonWorks();
    bool IsLoaded(const std::string& scene);

    std::vector<bool> pausedRaised;
    std::string foodTool = R"({"objects": [{"name": "ToolController", "components": [{"type": "FoodManager"}]}]})";
};

}  // namespace test

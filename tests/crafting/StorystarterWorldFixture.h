#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/Storystarter.h"
#include "objects/keys/StorystarterKey.h"
#include "tests/support/RealWorldFixture.h"

class MovableObject;

namespace test {

// Stands in for a story starter's workshop: it runs the test's hand-over in its first frame.
class WorkshopStandIn : public engine::Component {
public:
    static inline std::function<void()> atFirstFrame;
    void Start() override {
        if (atFirstFrame) atFirstFrame();
    }
};

// The real boot scene and "World", with a workshop scene of the test's for each story starter it
// registers. Keys are dragged by a finger as a child would.
class StorystarterWorldFixture : public RealWorldFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // A small scene under the story starter's own name, holding the stand-in.
    void RegisterWorkshop(WorldManager::StorystarterName type);
    Storystarter& Starter(WorldManager::StorystarterName type);
    template <class T>
    T& StarterAs(WorldManager::StorystarterName type) {
        return dynamic_cast<T&>(Starter(type));
    }
    StorystarterKey& Key(WorldManager::StorystarterName type);
    CraftsManager& Store();
    // Where the story starter's sign can be aimed at: the middle of its collider.
    engine::Vector2 Aim(WorldManager::StorystarterName type);

    // Where the finger holding the key puts the key's top over the story starter's sign.
    engine::Vector2 FingerOver(const StorystarterKey& key, WorldManager::StorystarterName target);
    // The key's finger down on it, past the drag threshold, over the target's part and its sign; held.
    engine::Vector2 DragKeyOver(StorystarterKey& key, WorldManager::StorystarterName target);
    void DropKeyOn(StorystarterKey& key, WorldManager::StorystarterName target);
    void TapKey(StorystarterKey& key);
    bool IsHome(const StorystarterKey& key) const;
    bool IsLoaded(const std::string& scene);

    // The sources of the event that play now, wherever they are.
    int Playing(const std::string& eventName);
    // A record as a part-by-part workshop hands it over: sprite names and game positions.
    static CraftInfoPtr Record(std::vector<std::string> sprites, std::vector<engine::Vector2> positions);
    static WorldManager::SceneNames PartOf(WorldManager::StorystarterName type);
};

}  // namespace test

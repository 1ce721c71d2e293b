#pragma once
#include <vector>

#include "core/world/WorkshopScene.h"
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class SpriteRenderer;
}

class DraggablesManager;
class MovableObject;
class StorystarterKey;

// A story starter in the world: the keyhole of its story-starter key, which opens its workshop
// over the paused world, and what shows in the world once it is built. The craft store tells it
// to show its built state when the world has loaded, and closing the workshop does after every
// visit. Each kind fills the showing in.
class Storystarter : public engine::Component {
public:
    // Set in the scene; its text also names the workshop scene.
    WorldManager::StorystarterName typeName = WorldManager::StorystarterName::Birdhouse;
    // The renderers of the built parts; the kinds made of pooled pictures fill it themselves.
    std::vector<engine::Ref<engine::SpriteRenderer>> storystarterParts;
    // Every renderer of the built story starter, switched on once it shows built.
    std::vector<engine::Ref<engine::SpriteRenderer>> allSprites;
    // The world prop that belongs to this story starter, if any, and the registry of its home.
    engine::Ref<MovableObject> scriptMovableObject;
    engine::Ref<DraggablesManager> scriptDraggablesManager;
    bool isObjectCrafted = false;
    // The key that last reported hovering over this story starter.
    engine::Ref<StorystarterKey> currentKeyHovering;
    // The prop's local position when the world was made: its home.
    engine::Vector3 startingPosition;

    static engine::FieldList<Storystarter> Fields();

    WorldManager::StorystarterName type() const { return typeName; }
    bool isKeyHovering() const { return isKeyHovering_; }

    // A dragged key tells it when it comes over (itself) and leaves (none).
    void KeyHovering(StorystarterKey* key);
    // Opens the workshop over the paused world. A key given must be the hovering key and of this
    // story starter; without a key it opens unconditionally. False, opening nothing, otherwise,
    // while a workshop is open, or when the workshop scene is missing.
    bool LoadScene(StorystarterKey* openingKey);
    // Closes the workshop, shows the result (isNewCraft: just built anew) and sends the key that
    // opened it home silently. Nothing while no workshop of this story starter is open.
    void UnloadScene(bool isNewCraft);

    // Shows the built state: at load time from the saved flags and records, otherwise after a
    // workshop visit, when isNewCraft says a new one was just made.
    virtual void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) = 0;

protected:
    void Awake() override;

    void SwitchOnAllSprites();
    // The built prop can be touched; a new build first frees it, then takes it home.
    void ShowPropBuilt(bool isNewCraft);
    // What a kind does to its prop before a new build takes it home (out of hands, off its place).
    virtual void FreePropForNewBuild(MovableObject& /*prop*/) {}

    bool isKeyHovering_ = false;

private:
    WorkshopScene workshop;

    // Back to where it was when the world was made, in its home registry, out of whatever basket
    // or registry holds it now; the place is cached.
    void ReturnPropHome(MovableObject& prop);
};

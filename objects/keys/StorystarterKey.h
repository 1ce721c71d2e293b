#pragma once
#include "core/objects/MovableObject.h"
#include "objects/keys/KeyHome.h"
#include "platform/render/Sprite.h"

namespace engine {
class CircleCollider2D;
}

class Storystarter;

// The key of one story starter. Dragged, its top looks for story starters; dropped over its own,
// it opens that story starter's workshop and lies there until the workshop closes. Any other drop
// or a tap sends it home to its hook. It never falls, and no character or basket takes it.
class StorystarterKey : public MovableObject {
public:
    // Set in the scene.
    WorldManager::StorystarterName storystarterName = WorldManager::StorystarterName::Birdhouse;
    engine::SpritePtr keyPassiv;
    engine::SpritePtr keyDrag;
    engine::SpritePtr keyInHole;
    // Shown while the key is at home; hidden from its press until it is back.
    engine::Ref<engine::SpriteRenderer> dummyKey;

    // The story starter under the key's top.
    engine::Ref<Storystarter> currentKeyHole;
    // The first circle collider of the key and its children; it alone looks for story starters.
    engine::Ref<engine::CircleCollider2D> keyTop;

    static engine::FieldList<StorystarterKey> Fields();

    WorldManager::StorystarterName type() const { return storystarterName; }
    const KeyHome& home() const { return home_; }

    // Home, showing the key at rest; unless isClosingTool, with "key_Fail". It forgets the story
    // starter it lay over, so a tap at home opens nothing.
    void ReturnToStartPosition(bool isClosingTool);
    // What the key's top overlaps on the story starters' layer; none when nothing.
    engine::Collider2D* GetStorystarterCollider();

    void WhileDragging() override;
    void OnObjectDrag(bool isDragging, DraggableObject* sender) override;
    void BringObjectInFront() override;
    bool PlacedOnHotSpot() override;
    bool RemovedFromHotSpot() override { return true; }
    void CheckIfIsStanding() override {}
    void Initialize() override;

private:
    void ShowSprite(const engine::SpritePtr& sprite);
    void LeaveKeyHole();

    KeyHome home_;
};

#pragma once
#include "core/objects/MovableObject.h"
#include "objects/keys/KeyHome.h"
#include "platform/render/Sprite.h"

class Keyhole;

// A tool key lying in the world. Dropped into the keyhole of its own tool kind, it opens that
// kind's workshop and lies there until the workshop closes; every other drop or tap sends it home.
// It never falls and keeps nothing across loads.
class Key : public MovableObject {
public:
    WorldManager::ToolName toolName = WorldManager::ToolName::Plant;
    engine::SpritePtr keyPassiv;
    engine::SpritePtr keyDrag;
    engine::SpritePtr keyInHole;

    static engine::FieldList<Key> Fields();

    WorldManager::ToolName tool() const { return toolName; }

    void OnObjectDrag(bool isDragging, DraggableObject* sender) override;
    bool PlacedOnHotSpot() override;
    bool RemovedFromHotSpot() override { return true; }
    void CheckIfIsStanding() override {}
    void Initialize() override;

    // From the keyhole's trigger: the key came over it (with the keyhole) or left it (none).
    void HoverOverKeyHole(bool isHovering, Keyhole* keyHole);
    // Home; silently when the workshop it opened closes, else with "key_Fail".
    void ReturnToStartPosition(bool isClosingTool);

    bool isOverKeyHole() const { return isOverKeyHole_; }
    Keyhole* currentKeyHole() const { return currentKeyHole_.Get(); }
    const KeyHome& home() const { return home_; }

private:
    void ShowSprite(const engine::SpritePtr& sprite);

    KeyHome home_;
    bool isOverKeyHole_ = false;
    engine::Ref<Keyhole> currentKeyHole_;
};

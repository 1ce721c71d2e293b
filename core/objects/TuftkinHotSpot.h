#pragma once
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class StandingArea;
class StandingObject;
class Tuftkin;

// A place a character can be put (a chair, a bed, a waft place, a seat on a movable bench): the
// pose, facing, mirroring, owner and sorting layer the character takes there, and who sits on it.
// The world finds the closest one by its position; a character finds the one under the finger.
class TuftkinHotSpot : public engine::Component {
public:
    // The area whose scene area's registry takes the occupant in; a hotspot on a movable prop
    // gets the area the prop is put down on.
    engine::Ref<StandingArea> parentStandingArea;
    WorldManager::CharacterInteractionTypes characterInteraction = WorldManager::CharacterInteractionTypes::sit;
    WorldManager::InteractionDirections interactionDirection = WorldManager::InteractionDirections::front;
    WorldManager::InteractionOrientations interactionOrientation = WorldManager::InteractionOrientations::straight;
    WorldManager::ItemOwners itemOwner = WorldManager::ItemOwners::unknown;
    WorldManager::LayerNames sortingLayer = WorldManager::LayerNames::Playground;
    bool isMovable = false;
    bool isChangingOrientation = true;
    bool isTelescope = false;

    bool isBeingOccupied = false;
    engine::Ref<Tuftkin> occupiedBy;

    // Found at creation.
    engine::Ref<engine::Collider2D> thisCollider;
    engine::Ref<engine::SpriteRenderer> spriteToDisable;
    engine::Ref<StandingObject> parentStandingObject;
    std::vector<engine::Ref<TuftkinHotSpot>> sharedHotspots;

    static engine::FieldList<TuftkinHotSpot> Fields();

    WorldManager::CharacterInteractionTypes type() const { return characterInteraction; }
    WorldManager::InteractionDirections direction() const { return interactionDirection; }
    WorldManager::InteractionOrientations orientation() const { return interactionOrientation; }
    WorldManager::ItemOwners owner() const { return itemOwner; }
    WorldManager::LayerNames layerName() const { return sortingLayer; }

    // False, changing nothing, when the place is taken, when a telescope place is offered a
    // character with full hands, or when no registry can take the character in.
    bool PlaceTuftkin(Tuftkin& occupant);
    // False, changing nothing, unless that character is the occupant.
    bool RemoveTuftkin(Tuftkin& previousOccupant);
    // A free waft place hides its picture while a character hovers over it.
    void HoveringOver(bool isHovering);
    // A hotspot whose collider is off is not found by the characters.
    void ToggleAreaActive(bool active);
    void SetStandingArea(StandingArea* newStandingArea);
    StandingArea* GetStandingArea() const;

protected:
    void Awake() override;
    virtual void WhenTuftkinIsPlaced() {}
    virtual void WhenTuftkinIsRemoved() {}

private:
    bool IsAnySharedSeatTaken() const;
};

#pragma once
#include <vector>

#include "core/objects/DraggableObject.h"
#include "platform/core/Ref.h"
#include "platform/scene/FieldList.h"

class MovableObject;
class ObjectInteraction;

// A character of the world, found by its object's name. It is dragged like any draggable object,
// never carried or held, and has one pair of hands: a prop dragged onto it is offered to it, and
// it takes the prop when the prop hovered over it first (or was saved in its hands).
class Tuftkin : public DraggableObject {
public:
    WorldManager::CharacterInteractionTypes characterInteraction = WorldManager::CharacterInteractionTypes::stand;

    bool isHoldingAnObject = false;
    engine::Ref<MovableObject> currentObjectBeingHeld;
    // The props that hover over the character now, or were saved in its hands: only these may be taken.
    std::vector<engine::Ref<ObjectInteraction>> currentObjectsInReach;
    // The hand anchor held props hang from.
    engine::Ref<engine::Transform> objectHolder;

    static engine::FieldList<Tuftkin> Fields();

    // True when the character took the prop into its hands.
    bool HoldObject(MovableObject& objectToHold, bool isFoodToMouth);
    // Lets go of the held prop; false with empty hands.
    bool RemoveObject();
    // A dragged prop over the character (true) and once when it leaves (false).
    void HoveringOver(bool isHovering, MovableObject& hoveringObject);
    // For a prop saved in these hands: it may be taken when it asks to be held again.
    void PlaceObjectInHands(ObjectInteraction& holdingObject);

    void WhileDragging() override {}
    void OnObjectDrag(bool, DraggableObject*) override {}
    void PlaceObjectInWater(StandingArea* standingPlace) override;
    void PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) override;
    void PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) override;
    void BringObjectInFront() override;
    void BringToStartingLayer() override;
    bool PlacedOnHotSpot() override { return false; }
    bool RemovedFromHotSpot() override { return false; }
    // A character is never carried.
    bool PlacedOnCarrier() override { return false; }
    bool RemovedFromCarrier() override { return false; }
    void SpecificObjectEnabled() override;
    void SpecificObjectDisabled() override {}
    void LoadSavedState() override { hasLoadedGameData = true; }
    bool IsInFrontOfTuftkin() override { return false; }

private:
    bool IsInReach(const ObjectInteraction* prop) const;
    // Shows the character, and the prop in its hands, on a layer; with `store` the layer is kept.
    void TakeLayer(const std::string& layerName, bool store);
};

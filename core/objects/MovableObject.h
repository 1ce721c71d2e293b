#pragma once
#include <array>
#include <string>

#include "core/objects/DraggableObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/ContactFilter2D.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class Basket;
class ObjectInteraction;
class Tuftkin;
class TuftkinHotSpot;

// A prop, small character or bird the child carries around: a character can hold it, a basket
// can carry it, it floats or sinks in water and is put down inside or outside. It saves where it
// is (in a character's hands, in a basket, or at a place under a location's registry) and goes
// back there when the world has loaded.
class MovableObject : public DraggableObject {
public:
    engine::Ref<engine::SpriteRenderer> thisSprite;
    bool isHoldableByTuftkins = false;
    // The character holding the object now; none unless it is held.
    engine::Ref<Tuftkin> currentHolder;
    // The character the object hovers over while dragged, or its holder while it loads.
    engine::Ref<Tuftkin> collidingCharacter;
    engine::Ref<ObjectInteraction> scriptObjectInteraction;
    WorldManager::ObjectInteractionTypes interaction = WorldManager::ObjectInteractionTypes::none;
    bool canGoInBasket = true;
    // The basket hovered over while dragged; after the drop it stays the carrier, so a tap puts
    // the object back into it.
    engine::Ref<Basket> parentBasket;
    engine::Ref<engine::Collider2D> raycastCollider;
    engine::ContactFilter2D filter;
    engine::ContactFilter2D tuftkinFilter;
    int holderLayerMask = 0;
    int tuftkinLayerMask = 0;
    std::array<engine::Collider2D*, maxNumberOfCollisions> raycastResults{};
    bool isHotSpot = false;
    // The first character place on the object or below it (a movable chair, a lifesaver).
    engine::Ref<TuftkinHotSpot> childHotSpot;
    engine::Vector3 resetScale{1, 1, 1};
    std::string pickUpSound;
    std::string placeDownSound;

    engine::TweenHandle floatingMotion;
    float floatingTime = 2;
    float floatingMovement = 2;
    float splashAnimationTime = 2;

    static engine::FieldList<MovableObject> Fields();

    void WhileDragging() override;
    void OnObjectDrag(bool isDragging, DraggableObject* sender) override;
    void PlaceObjectInWater(StandingArea* standingPlace) override;
    void PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) override;
    void PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) override;
    void BringObjectInFront() override;
    void BringToStartingLayer() override;
    bool PlacedOnHotSpot() override;
    bool RemovedFromHotSpot() override;
    bool PlacedOnCarrier() override;
    bool RemovedFromCarrier() override;
    void SpecificObjectEnabled() override;
    void SpecificObjectDisabled() override {}
    void LoadSavedState() override;
    bool IsInFrontOfTuftkin() override;
    void CacheCurrentState() override;
    void LoadCurrentCashedState() override;

    // Run once before the first frame; props set themselves up here.
    virtual void Initialize() {}
    virtual void SetCraftID(int /*newID*/, bool /*isLoadingTime*/) {}
    virtual int GetCraftID() { return -1; }
    virtual void RemoveFromTheWorld() {}
    // Hooks at the end of the load, and after entering or leaving the hands or entering a basket.
    virtual void LoadSpecificObject() {}
    virtual void PlaceSpeficObject() {}
    virtual void RemoveSpecificObject() {}
    virtual void PlaceSpeficObjectOnCarrier() {}

    // The carrying bowl leaves the world: the object is let go where it is and runs the ground test.
    void TakeOutFromCarrier();
    void SetSpriteVisible(bool isVisible);
    // Rocks the object on the water while it is in water, with one motion however often started.
    void FloatingOnWater();

    void HandlePointerUp(engine::PointerEventData& pointerEventData) override;

protected:
    void Start() override { Initialize(); }
    void OnDisable() override;
    void SetHoldingPointToFirstStandingPoint();

    // How a kind's saved place differs from a plain prop's. Crafted kinds join their saved
    // location with the area's notice and leave the collider to the house rule when they go back
    // into the hands; a bowl is never carried, so it saves no basket.
    bool joinsSavedLocationWithNotice = false;
    bool switchesColliderOnInHandsAtLoad = true;
    bool savesCarriedState = true;
    // The hand-over of a prop saved in a character's hands runs now.
    bool IsBeingHandedBackAfterLoad() const { return isBeingHandedBackAfterLoad; }

private:
    // The first collider on "Holder" that the object's own collider overlaps now.
    engine::Collider2D* FirstHolderUnderObject();
    void StopHoveringOverCharacter();
    bool ShowsInHands() const;
    void PlaceAllChildHotSpotsOn(StandingArea* standingPlace);
    void ToggleChildHotSpots(bool active);
    void PlayPlaceDownSound(const char* fallbackEvent);

    void Splash(StandingArea& standingPlace);
    void Swing(float toDegrees);
    void StopRocking();
    engine::Routine RockWhileInWater();
    engine::Routine TurnOnSprite();
    engine::Routine WaitToPlaceInHands(engine::Ref<Tuftkin> holderTuftkin);

    // The steps of the load; false when the saved place is gone and the object stays as it is.
    bool LoadPlace();
    void LoadIntoHands(Tuftkin& holder);
    bool LoadIntoBasket(const std::string& basketName);
    bool LoadAtLocation();
    void ShowSunkAtOnce();
    // On sloping water a prop neither sinks nor fades.
    void StayAtSurface();
    void ApplyHouseColliderRule();
    bool IsOverStraightWater();

    // The character whose hands a press just emptied; a tap gives the object back to them.
    engine::Ref<Tuftkin> handsLeftAtPress;
    bool isBeingHandedBackAfterLoad = false;
};

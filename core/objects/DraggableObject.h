#pragma once
#include <map>

#include "core/objects/StandingObject.h"
#include "platform/input/PointerHandlers.h"

class DraggablesManager;
class StandingArea;

// The base of everything the child picks up: it decides which object a touch really reaches (the
// one lowest on the screen under the finger), moves it with the finger, offers it on release to a
// basket, a character or hotspot, then the ground, and between touches lets it fall, sink and come
// back from below the screen. Subclasses fill the hooks the drag system calls at fixed moments.
class DraggableObject : public StandingObject,
                        public engine::IPointerDownHandler,
                        public engine::IPointerUpHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Ref<DraggablesManager> scriptDraggablesManager;
    bool canGoInside = true;
    bool isFloatingOnWater = false;
    bool canGoInBath = false;

    float fallSpeed = 9.81f;
    int fallingCoeficient = 5;
    float fallingTime = 0;
    engine::Vector3 fallVector;
    float waterFallSpeed = 4;
    float waterFallAmount = -0.4f;
    float currentWaterFall = 0;
    engine::Vector3 waterFallVector;

    // The object this one passes each finger's touch events to; a finger without one has its
    // events taken here. Kept per finger, so two fingers pressing through one object each move
    // the object their own press found.
    std::map<engine::FingerId, engine::Ref<StandingObject>> raycastTarget;

    static engine::FieldList<DraggableObject> Fields();

    virtual void HandleBeginDrag(engine::PointerEventData& eventData);
    virtual void HandleDrag(engine::PointerEventData& eventData);
    virtual void HandleEndDrag(engine::PointerEventData& eventData);
    virtual void HandlePointerDown(engine::PointerEventData& pointerEventData);
    virtual void HandlePointerUp(engine::PointerEventData& pointerEventData);

    // After every move of the object itself.
    virtual void WhileDragging() = 0;
    // For every object's start and end of drag; a subclass acts when the sender is itself.
    virtual void OnObjectDrag(bool isDragging, DraggableObject* sender) = 0;
    virtual void PlaceObjectInWater(StandingArea* standingPlace) = 0;
    virtual void PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) = 0;
    virtual void PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) = 0;
    // Lifts the object out of its place: no parent, layer "Default", out of its registry.
    virtual void BringObjectInFront() = 0;
    virtual void BringToStartingLayer() = 0;
    virtual bool PlacedOnHotSpot() = 0;
    virtual bool RemovedFromHotSpot() = 0;
    virtual bool PlacedOnCarrier() = 0;
    virtual bool RemovedFromCarrier() = 0;
    virtual void SpecificObjectEnabled() = 0;
    virtual void SpecificObjectDisabled() = 0;
    virtual void LoadSavedState() = 0;
    virtual bool IsInFrontOfTuftkin() = 0;
    virtual void CheckIfIsStanding();
    // Puts the holding point under the finger.
    virtual void UpdatePosition(engine::PointerEventData& eventData);

    // The ground test; on success the object has been placed in the winning area.
    bool HasHitGround();
    // The camera's edge scrolling carries every dragged object along.
    void MoveWithCamera(float moveX);
    void TakeOutOfWater() { isObjectInWater = false; }
    void SetDraggablesManager(DraggablesManager* newManager);
    // Out of the registry that lists it, if any: the object is lifted, held or carried.
    void LeaveDraggablesManager();

    // The forward target of that finger's touch; none when this object takes it itself.
    StandingObject* RaycastTarget(engine::FingerId finger) const;

    bool IsBeingDragged() const { return isBeingDragged; }
    bool IsAboveGround() const { return isAboveGround; }
    bool IsStandingOnGround() const { return isStandingOnGround; }
    bool IsBeingHolded() const { return isBeingHolded; }
    bool IsBeingCarried() const { return isBeingCarried; }
    bool IsBeingHanged() const { return isBeingHanged; }
    bool IsObjectInWater() const { return isObjectInWater; }
    bool IsObjectInHouse() const { return isObjectInHouse; }
    bool IsFallingInWater() const { return isFallingInWater; }
    bool HasReachedBottom() const { return hasReachedBottom; }
    bool HasFallTroughGround() const { return hasFallTroughGround; }
    bool HasLoadedGameData() const { return hasLoadedGameData; }
    // A finger holds the object: from its real press until that finger lets go.
    bool IsTouched() const { return isTouched; }

    // The hooks take touches through the Handle... operations, so subclasses can extend them.
    void OnPointerDown(engine::PointerEventData& eventData) final { HandlePointerDown(eventData); }
    void OnPointerUp(engine::PointerEventData& eventData) final { HandlePointerUp(eventData); }
    void OnBeginDrag(engine::PointerEventData& eventData) final { HandleBeginDrag(eventData); }
    void OnDrag(engine::PointerEventData& eventData) final { HandleDrag(eventData); }
    void OnEndDrag(engine::PointerEventData& eventData) final { HandleEndDrag(eventData); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    bool isBeingDragged = false;
    bool isAboveGround = false;
    bool isStandingOnGround = true;
    bool isBeingHolded = false;
    bool isBeingCarried = false;
    bool isBeingHanged = false;
    bool isObjectInWater = false;
    bool isObjectInHouse = false;
    bool isFallingInWater = false;
    bool hasReachedBottom = false;
    bool hasFallTroughGround = false;
    bool hasLoadedGameData = false;

private:
    bool IsCharacter() const { return objectType == WorldManager::StandingObjects::Tufkin; }
    bool IsAttached() const { return isBeingHolded || isBeingCarried || isBeingHanged; }
    // Passes the event to the forward target; false when there is none.
    bool ForwardToTarget(engine::PointerEvent kind, engine::PointerEventData& eventData);
    // The search for the object lowest on the screen under the finger, then the re-sent press.
    void RethrowRaycast(engine::PointerEventData& eventData);
    StandingObject* LowestUnderFinger(engine::PointerEventData& eventData);
    void TakeRealPress(engine::PointerEventData& eventData);
    // The basket, then a character or hotspot, then the ground.
    void OfferToPlaces(bool mayFallPastCharacter);

    // The per-frame steps; each returns true when nothing more happens this frame.
    bool SinkBelowScreen(float frameTime, float screenBottom);
    bool ComeBackFromBelow(float frameTime, float screenBottom);
    void Fall(float frameTime);
    void Sink(float frameTime);

    bool isTouched = false;
};

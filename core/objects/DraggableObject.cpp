/*
 * Moves an object with the finger and decides where it ends up on release. A new press starts a
 * search, and the press re-sent by it reaches TakeRealPress. Later events of that finger go to the
 * target in raycastTarget if there is one, and otherwise move this object. A release ends in
 * OfferToPlaces, which tries a carrier, then a hot spot, then the ground.
 */
#include "core/objects/DraggableObject.h"

#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/StandingAreasManager.h"
#include "platform/input/PointerDispatch.h"
#include "platform/log/Log.h"

engine::FieldList<DraggableObject> DraggableObject::Fields() {
    return engine::FieldList<DraggableObject>::Extending(StandingObject::Fields())
        .Add("scriptDraggablesManager", &DraggableObject::scriptDraggablesManager)
        .Add("canGoInside", &DraggableObject::canGoInside)
        .Add("isFloatingOnWater", &DraggableObject::isFloatingOnWater)
        .Add("canGoInBath", &DraggableObject::canGoInBath);
}

void DraggableObject::OnEnable() {
    WorldManager::draggingObjectEvent.Subscribe(
        this, [this](bool isDragging, DraggableObject* sender) { OnObjectDrag(isDragging, sender); });
    WorldManager::allDataLoaded.Subscribe(this, [this] { LoadSavedState(); });
    // A manager that is already set is kept; only an empty reference is filled from the hierarchy.
    if (!scriptDraggablesManager) scriptDraggablesManager = GetComponentInParent<DraggablesManager>();

    fallVector = {0, -fallSpeed, 0};
    waterFallVector = {0, -waterFallSpeed, 0};
    isStandingOnGround = true;
    isBeingDragged = false;
    hasLoadedGameData = false;
    isBeingHolded = false;
    isBeingCarried = false;
    isObjectInWater = false;
    isTouched = false;
    isObjectInHouse = GetComponentInParent<House>() != nullptr;
    // Runs last, so a subclass finds the state above already reset.
    SpecificObjectEnabled();
}

void DraggableObject::OnDisable() {
    WorldManager::draggingObjectEvent.Unsubscribe(this);
    WorldManager::allDataLoaded.Unsubscribe(this);
    SpecificObjectDisabled();
}

StandingObject* DraggableObject::RaycastTarget(engine::FingerId finger) const {
    const auto found = raycastTarget.find(finger);
    return found == raycastTarget.end() ? nullptr : found->second.Get();
}

// True means the target got the event and the caller must leave this object alone.
bool DraggableObject::ForwardToTarget(engine::PointerEvent kind, engine::PointerEventData& eventData) {
    StandingObject* target = RaycastTarget(eventData.fingerId);
    if (!target) return false;
    engine::ExecuteEvent(target->object(), kind, eventData);
    return true;
}

void DraggableObject::HandlePointerDown(engine::PointerEventData& pointerEventData) {
    // A press re-sent by a search is the real one; any other is new and starts the search.
    if (isRayCasting) TakeRealPress(pointerEventData);
    else RethrowRaycast(pointerEventData);
}

void DraggableObject::TakeRealPress(engine::PointerEventData& eventData) {
    isRayCasting = false;
    // With the entry gone, the finger's next drag events move this object instead of being
    // forwarded.
    raycastTarget.erase(eventData.fingerId);
    // Held by the finger, the object neither falls nor sinks; a caught fall starts anew on release.
    isTouched = true;
    fallingTime = 0;
    // Must be read before UpdatePosition moves the object to the finger, since a tap without a
    // drag puts it back here.
    startPosition = transform().position();
    UpdatePosition(eventData);
    BringObjectInFront();
    if (isBeingCarried && RemovedFromCarrier()) return;
    RemovedFromHotSpot();
}

void DraggableObject::HandleBeginDrag(engine::PointerEventData& eventData) {
    if (ForwardToTarget(engine::PointerEvent::BeginDrag, eventData)) return;
    isBeingDragged = true;
    transform().SetLocalRotation(0);
    WorldManager::SetObjectToBeingDragged(true, this);
}

void DraggableObject::HandleDrag(engine::PointerEventData& eventData) {
    if (ForwardToTarget(engine::PointerEvent::Drag, eventData)) return;
    UpdatePosition(eventData);
    WhileDragging();
}

void DraggableObject::HandleEndDrag(engine::PointerEventData& eventData) {
    if (ForwardToTarget(engine::PointerEvent::EndDrag, eventData)) {
        // The entry goes only now, because the Up event before this one leaves it in place for the
        // EndDrag to be forwarded.
        raycastTarget.erase(eventData.fingerId);
        return;
    }
    WorldManager::SetObjectToBeingDragged(false, this);
    isBeingDragged = false;
    isTouched = false;
    OfferToPlaces(true);
}

void DraggableObject::HandlePointerUp(engine::PointerEventData& pointerEventData) {
    if (ForwardToTarget(engine::PointerEvent::Up, pointerEventData)) return;
    // A drag is dropped in HandleEndDrag, which follows.
    if (isBeingDragged) return;
    isTouched = false;
    transform().SetPosition(startPosition);
    BringToStartingLayer();
    OfferToPlaces(false);
}

void DraggableObject::OfferToPlaces(bool mayFallPastCharacter) {
    // The order matters: a hot spot is tried only when no carrier took the object, and a placed
    // object skips the ground test.
    if (PlacedOnCarrier() || PlacedOnHotSpot()) return;
    if (mayFallPastCharacter && !IsCharacter() && IsInFrontOfTuftkin()) {
        // Marked as not standing without asking the ground, even if it was let go over a standing
        // area.
        isStandingOnGround = false;
        return;
    }
    isStandingOnGround = HasHitGround();
}

void DraggableObject::UpdatePosition(engine::PointerEventData& eventData) {
    if (standingPoints.empty() || !standingPoints.front()) {
        engine::Log::Error("Draggable object has to have at least one standing point " + name());
        return;
    }
    const engine::Vector3 finger =
        WorldManager::ConvertScreenToWorldCoordinate({eventData.position.x, eventData.position.y, 0});
    const engine::Vector3 offset = holdingPoint ? holdingPoint->localPosition() : engine::Vector3{};
    // Puts the holding point under the finger: a finger at (5, 3) and a holding point at (1, 2)
    // place the object at (4, 1).
    transform().SetPosition({finger.x - offset.x, finger.y - offset.y, 0});
}

void DraggableObject::CheckIfIsStanding() { isStandingOnGround = HasHitGround(); }

bool DraggableObject::HasHitGround() {
    StandingAreasManager* ground = StandingAreasManager::Instance();
    // Without a StandingAreasManager there is no ground, so the object counts as not standing.
    return ground && ground->IsCollidingWithGround(*this);
}

void DraggableObject::MoveWithCamera(float moveX) {
    if (!isBeingDragged) return;
    transform().SetPosition(transform().position() + engine::Vector3{moveX, 0, 0});
}

// Only the reference changes; neither the old nor the new manager is told.
void DraggableObject::SetDraggablesManager(DraggablesManager* newManager) { scriptDraggablesManager = newManager; }

void DraggableObject::LeaveDraggablesManager() {
    if (scriptDraggablesManager) scriptDraggablesManager->BringObjectOut(*this);
    // Cleared after the manager has let the object go, so a second call does nothing.
    scriptDraggablesManager = nullptr;
}

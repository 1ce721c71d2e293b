/*
 * Lets a tap or a dragged object open a closed house. Pointer presses swap the picture between
 * closed and half open, and the release asks the facade to open. Trigger contacts do the same for
 * dragged objects: entering or staying puts them in the hovering list, and leaving takes them out.
 * A drop is learned from the world's dragging event, which opens the house only when the dropped
 * object is in that list.
 */
#include "core/world/HouseDoor.h"

#include <algorithm>

#include "characters/Tuftkin.h"
#include "core/objects/DraggableObject.h"
#include "core/world/HouseFacade.h"
#include "core/world/WorldManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr const char* kStandingPointName = "standingPoint";
}  // namespace

engine::FieldList<HouseDoor> HouseDoor::Fields() {
    return engine::FieldList<HouseDoor>().Add("openDoorSprite", &HouseDoor::openDoorSprite);
}

// The closed picture is whatever the renderer shows at this moment, so the door has to start out
// with its closed sprite.
void HouseDoor::Awake() {
    scriptHouseFacade = GetComponentInParent<HouseFacade>();
    thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (thisSpriteRenderer) closedDoorSprite = thisSpriteRenderer->sprite;
    thisCollider = GetComponent<engine::Collider2D>();
}

void HouseDoor::OnEnable() {
    // A drop arrives through this event rather than through the trigger callbacks, which ignore
    // objects that are no longer dragged.
    WorldManager::draggingObjectEvent.Subscribe(
        this, [this](bool isDragging, DraggableObject* sender) { OnObjectDrag(isDragging, sender); });
}

void HouseDoor::OnDisable() { WorldManager::draggingObjectEvent.Unsubscribe(this); }

bool HouseDoor::IsObjectHovering(const DraggableObject* objectToCheck) const {
    return std::ranges::any_of(hoveringOverDoor,
                               [objectToCheck](const engine::Ref<DraggableObject>& o) { return o.Get() == objectToCheck; });
}

void HouseDoor::ToggleCollider(bool enable) {
    // The collider is written only when its state really changes, so repeated calls with the same
    // value do nothing.
    if (thisCollider && thisCollider->enabled() != enable) thisCollider->SetEnabled(enable);
}

void HouseDoor::ShowDoor(bool halfOpen) {
    // The flag changes even when the renderer or the sprite is missing, because OnTriggerStay2D
    // relies on it and not on the picture.
    isDoorHalfOpen = halfOpen;
    const engine::SpritePtr& sprite = halfOpen ? openDoorSprite : closedDoorSprite;
    if (thisSpriteRenderer && sprite) thisSpriteRenderer->sprite = sprite;
}

void HouseDoor::OnPointerDown(engine::PointerEventData&) { ShowDoor(true); }

void HouseDoor::OnPointerUp(engine::PointerEventData&) {
    ShowDoor(false);
    if (scriptHouseFacade) scriptHouseFacade->DoorOpened();
}

DraggableObject* HouseDoor::DraggedObjectOf(engine::Collider2D& collider) {
    engine::Object& owner = collider.object();
    // A collider on a child named standingPoint stands for the draggable above it; for other names
    // the draggable must sit on the collider's own object.
    DraggableObject* found = owner.name() == kStandingPointName ? owner.GetComponentInParent<DraggableObject>()
                                                                 : owner.GetComponent<DraggableObject>();
    return found && found->IsBeingDragged() ? found : nullptr;
}

void HouseDoor::Hover(DraggableObject& dragged) {
    if (auto* character = dynamic_cast<Tuftkin*>(&dragged)) character->Enter(true);
    ShowDoor(true);
    // Enter and stay contacts can both report the same object, and this check keeps it in the list
    // once.
    if (!IsObjectHovering(&dragged)) hoveringOverDoor.emplace_back(&dragged);
}

void HouseDoor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (DraggableObject* dragged = DraggedObjectOf(other)) Hover(*dragged);
}

void HouseDoor::OnTriggerStay2D(engine::Collider2D& other) {
    // Stay contacts repeat, so they work only while the door looks closed. With two objects over
    // the door, the first one leaving closes the picture, and the next stay contact of the second
    // opens it again.
    if (isDoorHalfOpen) return;
    if (DraggableObject* dragged = DraggedObjectOf(other)) Hover(*dragged);
}

void HouseDoor::OnTriggerExit2D(engine::Collider2D& other) {
    DraggableObject* dragged = DraggedObjectOf(other);
    // An object released over the door is no longer dragged and stops here; its entry is left for
    // OnObjectDrag to use and remove.
    if (!dragged) return;
    if (auto* character = dynamic_cast<Tuftkin*>(dragged)) character->Enter(false);
    ShowDoor(false);
    std::erase_if(hoveringOverDoor, [dragged](const engine::Ref<DraggableObject>& o) { return o.Get() == dragged; });
}

void HouseDoor::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    // The start of a drag and drops elsewhere in the world end here, since the event is not
    // limited to objects at this door.
    if (isDragging || !IsObjectHovering(sender)) return;
    // References whose object is gone are swept out along with the dropped one.
    std::erase_if(hoveringOverDoor, [sender](const engine::Ref<DraggableObject>& o) { return o.Get() == sender || !o; });
    if (scriptHouseFacade) scriptHouseFacade->DoorOpened();
    ShowDoor(false);
}

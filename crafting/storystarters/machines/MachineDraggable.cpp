/*
 * Runs one drag from lift to drop: the shelf picture is hidden, a ghost follows the finger, and
 * the drop asks the derived class whether the ghost is in its slot. A live m_DraggingIcon is what
 * marks a drag as running. Derived classes see the calls in the order Lifted, then Placed or
 * Missed, then Released.
 */
#include "crafting/storystarters/machines/MachineDraggable.h"

#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/FindInParents.h"
#include "platform/app/Engine.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void MachineDraggable::Awake() {
    machinePartImage = GetComponent<engine::Image>();
    canvas = FindInParents<engine::Canvas>(&object());
}

void MachineDraggable::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Canvas* plane = canvas.Get();
    if (!plane || !machinePartImage || isPlaced || IsDragged() || !CanBeLifted()) return;
    Lifted();
    const auto* ownRect = GetComponent<engine::RectTransform>();
    DragGhost::Look look{machinePartImage->sprite, std::nullopt, std::nullopt};
    if (ownRect) look.pivot = ownRect->pivot;
    engine::Object* ghost = DragGhost::Make(*plane, look);
    if (IsGhostReversed()) ghost->transform().SetLocalScale({1, -1, 1});
    m_DraggingIcon = ghost;
    m_DraggingPlane = plane->GetComponent<engine::RectTransform>();
    draggingFinger_ = eventData.fingerId;
    // OnDrag ignores calls until the ghost, plane and finger are stored, so this first placing
    // under the finger comes after them.
    OnDrag(eventData);
    ShowOnShelf(false);
}

void MachineDraggable::OnDrag(engine::PointerEventData& eventData) {
    if (!IsDragged() || draggingFinger_ != eventData.fingerId || !m_DraggingPlane) return;
    DragGhost::FollowFinger(*m_DraggingIcon, *m_DraggingPlane, eventData);
}

void MachineDraggable::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsDragged() || draggingFinger_ != eventData.fingerId) return;
    engine::Object* ghost = m_DraggingIcon.Get();
    if (IsGhostInSlot(*ghost)) {
        // Set before Placed, so whatever that call reaches already sees the part as placed.
        isPlaced = true;
        Placed();
    } else {
        Missed();
    }
    object().engine().Destroy(ghost);
    // Cleared by hand, so IsDragged is false by the time Released runs.
    m_DraggingIcon = nullptr;
    ShowOnShelf(!isPlaced);
    Released();
}

void MachineDraggable::ResetPart() {
    isPlaced = false;
    ShowOnShelf(true);
}

void MachineDraggable::ShowOnShelf(bool isShown) {
    if (machinePartImage) machinePartImage->SetEnabled(isShown);
}

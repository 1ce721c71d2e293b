/*
 * Carries a freely placed part under one finger: the begin handler runs its checks, lifts the part
 * and makes the ghost, later events move that ghost only when their finger matches, and the
 * release calls Drop before the ghost is destroyed. Awake finds the canvas and its rectangle once,
 * and without them no drag starts.
 */
#include "crafting/tools/parts/FreePart.h"

#include <optional>

#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/FindInParents.h"
#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

void FreePart::Awake() {
    canvas = FindInParents<engine::Canvas>(&object());
    m_DraggingPlane = canvas ? canvas->GetComponent<engine::RectTransform>() : nullptr;
}

bool FreePart::IsDraggedBy(engine::FingerId finger) const { return m_DraggingIcon && draggingFinger_ == finger; }

void FreePart::OnBeginDrag(engine::PointerEventData& eventData) {
    const engine::Image* picture = PartImage();
    if (!canvas || !m_DraggingPlane || !picture || m_DraggingIcon || !MayBeLifted()) return;
    // Every check has passed by now, so a refused drag changes nothing. The ghost reads the
    // picture's sprite only after this call, so a sprite set in Lift is the one carried.
    Lift();
    const engine::RectTransform* pictureRect = picture->GetComponent<engine::RectTransform>();
    m_DraggingIcon = DragGhost::Make(*canvas, {picture->sprite, std::nullopt,
                                               pictureRect ? std::optional(pictureRect->pivot) : std::nullopt});
    draggingFinger_ = eventData.fingerId;
    // Puts the ghost under the finger without waiting for a first move; draggingFinger_ must be
    // set before, or IsDraggedBy could turn the call away.
    OnDrag(eventData);
}

void FreePart::OnDrag(engine::PointerEventData& eventData) {
    if (IsDraggedBy(eventData.fingerId)) DragGhost::FollowFinger(*m_DraggingIcon, *m_DraggingPlane, eventData);
}

void FreePart::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId)) return;
    Drop(eventData);
    object().engine().Destroy(m_DraggingIcon.Get());
    // OnBeginDrag refuses while this reference is set, so clearing it lets the part be dragged
    // again.
    m_DraggingIcon = nullptr;
}

bool FreePart::MoveToFinger(const engine::PointerEventData& finger, engine::Transform* companion) {
    if (!m_DraggingPlane) return false;
    const std::optional<engine::Vector3> at = DragGhost::FingerOnPlane(*m_DraggingPlane, finger);
    if (!at) return false;
    transform().SetPosition(*at);
    if (companion) {
        // With the finger at (2, 3, 0) and the companion at depth 5, the companion goes to (2, 3,
        // 5). Its local position is read only after this move.
        companion->SetPosition({at->x, at->y, companion->position().z});
        localPositionToObject = companion->localPosition().XY();
    }
    transform().SetRotation(m_DraggingPlane->transform().rotation());
    transform().SetAsLastSibling();
    return true;
}

void FreePart::ShowPicture(const engine::Image& source) {
    engine::Image* own = PartImage();
    if (!own) return;
    own->sprite = source.sprite;
    own->SetEnabled(true);
    own->SetNativeSize();
    const auto* sourceRect = source.GetComponent<engine::RectTransform>();
    if (auto* ownRect = GetComponent<engine::RectTransform>(); ownRect && sourceRect) ownRect->pivot = sourceRect->pivot;
}

void FreePart::HidePicture() {
    if (engine::Image* own = PartImage()) own->SetEnabled(false);
}

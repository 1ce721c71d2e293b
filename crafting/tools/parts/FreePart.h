#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Object;
class RectTransform;
class Transform;
}  // namespace engine

// A workshop part placed freely where the finger lets go (the free parts of the food and plant
// bases, decorations, horns), on its shelf or as a stage copy. It is carried as a drag ghost
// of its picture (with the picture's pivot) in the plane of its canvas; a drag belongs to the
// finger that started it, and another finger on a part already carried starts nothing. What
// lifting and dropping do is the kind's.
class FreePart : public engine::Component,
                 public engine::IBeginDragHandler,
                 public engine::IDragHandler,
                 public engine::IEndDragHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::Object> m_DraggingIcon;
    bool isPlaced = false;
    // Where the part stands on the crafted object: its world companion's local position at the
    // last placement.
    engine::Vector2 localPositionToObject{};

    void OnBeginDrag(engine::PointerEventData& eventData) final;
    void OnDrag(engine::PointerEventData& eventData) final;
    void OnEndDrag(engine::PointerEventData& eventData) final;

    bool IsDraggedBy(engine::FingerId finger) const;

protected:
    void Awake() override;

    // The part's own picture: what the ghost shows, and what shows the part once placed.
    virtual engine::Image* PartImage() const = 0;
    // Whether a drag may start now (beyond a canvas, a picture and no drag of this part already).
    virtual bool MayBeLifted() const { return true; }
    // At the start of a drag, before the ghost is made: off the stage, twin let go.
    virtual void Lift() = 0;
    // At the end of a drag, while the ghost still exists.
    virtual void Drop(const engine::PointerEventData& releasedFinger) = 0;

    // The part, and its world companion with it (keeping its depth), go to the finger's point on
    // the drag plane, seen by the press's camera, with the plane's rotation, drawn over the other
    // parts; the companion's local position becomes localPositionToObject. False, and nothing
    // moves, where that point cannot be found.
    bool MoveToFinger(const engine::PointerEventData& finger, engine::Transform* companion);
    // Shows the own picture with the source's sprite at its native size and the source's pivot.
    void ShowPicture(const engine::Image& source);
    void HidePicture();

private:
    engine::FingerId draggingFinger_ = 0;
};

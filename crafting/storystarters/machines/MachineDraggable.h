#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace engine {
class Canvas;
class Image;
class Object;
class RectTransform;
}  // namespace engine

// A picture on a machine workshop's shelf that a finger carries to its one slot as a drag ghost
// (see DragGhost) with the picture's own pivot. Several fingers may carry pictures at once, but a
// picture belongs to the finger that lifted it: other fingers' moves and drops on it are ignored.
// Dropped with its ghost inside its slot it is placed; otherwise it shows on the shelf again.
// The machine parts and the bath's handle fill in their slot.
class MachineDraggable : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    bool isPlaced = false;
    engine::Ref<engine::Image> machinePartImage;
    engine::Ref<engine::Object> m_DraggingIcon;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::Canvas> canvas;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    bool IsDragged() const { return m_DraggingIcon.Get() != nullptr; }
    // Back on the shelf, not placed.
    void ResetPart();

protected:
    void Awake() override;

    // Whether a drag may start now (the workshop still open, the part wanted).
    virtual bool CanBeLifted() const = 0;
    // The slot starts listening for ghosts.
    virtual void Lifted() = 0;
    // The ghost is carried upside down.
    virtual bool IsGhostReversed() const { return false; }
    // Whether the ghost is inside this picture's slot as it is dropped.
    virtual bool IsGhostInSlot(const engine::Object& ghost) const = 0;
    // The picture lands on its slot.
    virtual void Placed() = 0;
    // Dropped outside its slot.
    virtual void Missed() {}
    // After every drop, the ghost gone: the slot stops listening.
    virtual void Released() = 0;

private:
    void ShowOnShelf(bool isShown);

    engine::FingerId draggingFinger_ = 0;
};

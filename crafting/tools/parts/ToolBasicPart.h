#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine

class ToolManager;
class ToolPartSnapArea;

// A part on a shelf of a slot step. The child drags it (as a ghost, see DragGhost) onto the step's
// slot, where it snaps in and shows in the slot's place; dropped elsewhere it shows on its shelf
// again, with the fail sound unless it came from the slot. One part drag at a time in the whole
// workshop, and a drag belongs to the finger that started it: another finger's moves and drops
// on the part are ignored.
class ToolBasicPart : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    // In canvas units.
    float imageColliderRadius = 80;
    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<engine::Image> basePartImage;
    engine::Ref<engine::Object> m_DraggingIcon;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    // Set by a drop into the slot, cleared by a missed drop; while set a missed drop is silent.
    bool partIsOnStage = false;

    static engine::FieldList<ToolBasicPart> Fields();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Shows or hides the part's own picture on its shelf.
    virtual void SwitchCraftingPartVisible(bool isVisible);

    // Whether that finger carries the part now.
    bool IsDraggedBy(engine::FingerId finger) const;

protected:
    void Awake() override;

    // The variants' steps of a drag: before the ghost copies the picture, once it exists, the
    // drop into the current slot, and after every drop (the ghost is gone).
    virtual void BeforeGhostMade() {}
    virtual void AfterGhostMade(engine::Object& /*ghost*/) {}
    virtual void PlaceIn(ToolPartSnapArea& slot);
    virtual void AfterDrop() {}

private:
    // The current step's slot while the ghost is over it.
    ToolPartSnapArea* SlotUnderGhost() const;

    engine::FingerId draggingFinger_ = 0;
};

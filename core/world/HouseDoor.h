#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class DraggableObject;
class HouseFacade;

// The upper door on a closed house's facade: a tap opens the house on release, and so does an
// object dropped while it hovers over the door.
class HouseDoor : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    engine::Ref<HouseFacade> scriptHouseFacade;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    engine::SpritePtr closedDoorSprite;
    engine::SpritePtr openDoorSprite;
    std::vector<engine::Ref<DraggableObject>> hoveringOverDoor;
    engine::Ref<DraggableObject> tempObject;
    engine::Ref<engine::Collider2D> thisCollider;
    bool isDoorHalfOpen = false;

    static engine::FieldList<HouseDoor> Fields();

    bool IsObjectHovering(const DraggableObject* objectToCheck) const;
    void ToggleCollider(bool enable);

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    // The dragged object a collider belongs to; none for anything else.
    static DraggableObject* DraggedObjectOf(engine::Collider2D& collider);
    void Hover(DraggableObject& dragged);
    void ShowDoor(bool halfOpen);
    void OnObjectDrag(bool isDragging, DraggableObject* sender);
};

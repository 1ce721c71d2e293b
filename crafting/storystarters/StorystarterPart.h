#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Image;
class Object;
class RectTransform;
}  // namespace engine

class StorystarterManager;

// A part on a shelf of a story-starter workshop. The child drags it (as a drag ghost) onto the
// current step's slot, where it shows and sounds; dropped elsewhere it shows on its shelf again.
// One part drag at a time in the whole workshop, and a drag belongs to the finger that started it.
// Each kind chooses only its placement sound.
class StorystarterPart : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    // In canvas units.
    float imageColliderRadius = 80;
    engine::Ref<engine::Object> m_DraggingIcon;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<StorystarterManager> scriptStorystarterManager;
    engine::Ref<engine::Image> storystarterPartImage;

    static engine::FieldList<StorystarterPart> Fields();

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Shows or hides the part's own picture on its shelf.
    void SwitchStorystarterPartVisible(bool isVisible);

    bool IsDraggedBy(engine::FingerId finger) const;

protected:
    void Awake() override;
    // The kind's placement sound, played as the part lands on its slot.
    virtual void PlaceSpecificPart() = 0;

private:
    engine::FingerId draggingFinger_ = 0;
};

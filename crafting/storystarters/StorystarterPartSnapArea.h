#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
class Image;
}  // namespace engine

class StorystarterManager;
class StorystarterPart;

// A slot on a story-starter workshop's stage, on an interface image with a trigger collider: its
// own image shows the placed part, its parent's image is the empty slot's outline. While its step
// is the current one a drag ghost over it colours the outline blue, a part dropped on it shows
// there (Next shows) and the placed part can be dragged out again, unless another part is being
// dragged. Only drag ghosts count.
class StorystarterPartSnapArea : public engine::Component,
                                 public engine::IBeginDragHandler,
                                 public engine::IDragHandler,
                                 public engine::IEndDragHandler {
public:
    engine::Ref<StorystarterManager> scriptStorystarterManger;
    engine::Ref<engine::Image> stagePartImage;
    engine::Ref<engine::Image> defaultPlaceholderImage;
    bool isAreaActive = false;
    bool isPartInsideArea = false;
    bool isPartPlaced = false;
    engine::Ref<StorystarterPart> currentPartOnStage;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Shows the part on the slot (only while active); a different part held before goes back to
    // its shelf.
    void ChangeCurrentImage(engine::SpritePtr newSprite, StorystarterPart* newPart);
    // Empty and inactive: a held part shows on its shelf again; Next hides.
    void ClearTheStage();
    // The slot is the current step's: the outline shows and the collider works exactly while active.
    void ToggleAreaActive(bool isActive);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
};

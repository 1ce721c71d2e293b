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

class ToolManager;
class ToolBasicPart;

// The slot of a slot step, on an interface image with a trigger collider: its own image shows the
// placed part, its parent's image is the placeholder outline. While its step is the current one a
// drag ghost over it colours the placeholder blue, a part dropped on it snaps in (Next shows, with
// its star in the last step) and the placed part can be dragged out again. Only drag ghosts count:
// the base and the twins that lie under a slot never make a drop snap in.
class ToolPartSnapArea : public engine::Component,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<engine::Image> stagePartImage;
    engine::Ref<engine::Image> defaultPlaceholderImage;
    bool isAreaActive = false;
    bool isPartInsideArea = false;
    bool isPartPlaced = false;
    engine::Ref<ToolBasicPart> currentPartOnStage;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // Shows the part in the slot (only while active); a different part held before goes back to
    // its shelf. The replacement sprite is a variant's second picture (a bowl's front, a horn).
    virtual void ChangeCurrentImage(engine::SpritePtr newSprite, ToolBasicPart* newPart, engine::SpritePtr replacementSprite);
    // The variants hide their extra pictures when the part is dragged out.
    virtual void WhenPickedFromStage() {}
    // Empty and inactive: a held part shows on its shelf again; Next and its star hide.
    virtual void ClearTheStage();
    // The slot is the current step's: the placeholder shows exactly while active.
    void ToggleAreaActive(bool isActive);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // A variant's second picture, shown before the step's sound.
    virtual void ShowReplacement(const engine::SpritePtr& /*replacementSprite*/) {}
    // Shows the image with the sprite, at the size its ResizeImage gives.
    static void ShowResized(engine::Image& image, engine::SpritePtr sprite);
    static void Hide(const engine::Ref<engine::Image>& image);
};

/*
 * Turns trigger contacts, drops and drags on one slot into the slot's state: the part it holds,
 * whether that part is placed, and which of two pictures shows. A drop arrives through
 * ChangeCurrentImage. When the part is dragged out again, the slot passes the finger's events on
 * to the part and keeps its reference to it until that drag ends. Contacts, drops and drags do
 * nothing while the slot is inactive.
 */
#include "crafting/tools/parts/ToolPartSnapArea.h"

#include "crafting/tools/ResizeImage.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/ToolBasicPart.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

namespace {
constexpr engine::Color kGhostOverColour{0, 0, 1, 1};
constexpr engine::Color kPlainColour{1, 1, 1, 1};
}  // namespace

void ToolPartSnapArea::Awake() {
    scriptToolManager = ToolManager::OfScene(object());
    stagePartImage = GetComponent<engine::Image>();
    const engine::Transform* parent = transform().parent();
    // The placeholder belongs to the parent object, so a slot without a parent has none and the
    // code below tests for it.
    defaultPlaceholderImage = parent ? parent->object().GetComponent<engine::Image>() : nullptr;
}

void ToolPartSnapArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isAreaActive || !DragGhost::IsGhost(other)) return;
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = kGhostOverColour;
    isPartInsideArea = true;
}

void ToolPartSnapArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (!isAreaActive || !DragGhost::IsGhost(other)) return;
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = kPlainColour;
    isPartInsideArea = false;
}

void ToolPartSnapArea::ChangeCurrentImage(engine::SpritePtr newSprite, ToolBasicPart* newPart,
                                          engine::SpritePtr replacementSprite) {
    if (!isAreaActive) return;
    ToolBasicPart* held = currentPartOnStage.Get();
    // The earlier part returns to its shelf before its reference is overwritten below. If the same
    // part is dropped again, it is not shown on the shelf, since it is going straight back into
    // the slot.
    if (held && held != newPart) held->SwitchCraftingPartVisible(true);
    isPartPlaced = true;
    ToolManager* manager = scriptToolManager.Get();
    if (manager) manager->ToggleNextStepButton(true, manager->hasReachedFinalStep);
    currentPartOnStage = newPart;
    Hide(defaultPlaceholderImage);
    if (stagePartImage) ShowResized(*stagePartImage, std::move(newSprite));
    ShowReplacement(replacementSprite);
    if (manager) manager->WhenPartPlaced();
}

void ToolPartSnapArea::OnBeginDrag(engine::PointerEventData& eventData) {
    ToolBasicPart* part = currentPartOnStage.Get();
    ToolManager* manager = scriptToolManager.Get();
    // An empty slot, or a part already being dragged in the workshop, leaves the slot as it was.
    if (!isAreaActive || !part || !isPartPlaced || !manager || manager->numberOfPartsDragged() > 0) return;
    part->OnBeginDrag(eventData);
    // A part that cannot be dragged (no canvas) stays placed.
    if (!part->IsDraggedBy(eventData.fingerId)) return;
    // currentPartOnStage stays set here although the part is no longer placed, because OnDrag and
    // OnEndDrag need it to reach the part.
    isPartPlaced = false;
    manager->ToggleNextStepButton(false, manager->hasReachedFinalStep);
    Hide(stagePartImage);
    if (defaultPlaceholderImage) defaultPlaceholderImage->SetEnabled(true);
    WhenPickedFromStage();
}

void ToolPartSnapArea::OnDrag(engine::PointerEventData& eventData) {
    ToolBasicPart* part = currentPartOnStage.Get();
    if (isAreaActive && part && part->IsDraggedBy(eventData.fingerId)) part->OnDrag(eventData);
}

void ToolPartSnapArea::OnEndDrag(engine::PointerEventData& eventData) {
    ToolBasicPart* part = currentPartOnStage.Get();
    if (!isAreaActive || !part || !part->IsDraggedBy(eventData.fingerId)) return;
    part->OnEndDrag(eventData);
    // If the part's own OnEndDrag led to ChangeCurrentImage, isPartPlaced is true again and the
    // reference must stay. Otherwise the part was let go elsewhere and the slot forgets it.
    if (!isPartPlaced) currentPartOnStage = nullptr;
}

void ToolPartSnapArea::ToggleAreaActive(bool isActive) {
    // Switching the slot off keeps a placed part and its picture; ClearTheStage is what empties
    // it.
    isAreaActive = isActive;
    if (defaultPlaceholderImage) defaultPlaceholderImage->SetEnabled(isActive);
}

void ToolPartSnapArea::ClearTheStage() {
    isAreaActive = isPartInsideArea = isPartPlaced = false;
    if (ToolBasicPart* held = currentPartOnStage.Get()) held->SwitchCraftingPartVisible(true);
    currentPartOnStage = nullptr;
    Hide(stagePartImage);
    Hide(defaultPlaceholderImage);
    if (ToolManager* manager = scriptToolManager.Get()) manager->ToggleNextStepButton(false, true);
}

void ToolPartSnapArea::ShowResized(engine::Image& image, engine::SpritePtr sprite) {
    image.sprite = std::move(sprite);
    image.SetEnabled(true);
    if (auto* resize = image.GetComponent<ResizeImage>()) resize->Resize();
}

void ToolPartSnapArea::Hide(const engine::Ref<engine::Image>& image) {
    if (image) image->SetEnabled(false);
}

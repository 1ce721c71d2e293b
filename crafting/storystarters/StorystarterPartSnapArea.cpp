#include "crafting/storystarters/StorystarterPartSnapArea.h"

#include "crafting/storystarters/StorystarterManager.h"
#include "crafting/storystarters/StorystarterPart.h"
#include "crafting/tools/ResizeImage.h"
#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/Image.h"

namespace {
constexpr engine::Color kGhostOverColour{0, 0, 1, 1};
constexpr engine::Color kPlainColour{1, 1, 1, 1};

void Show(const engine::Ref<engine::Image>& image, bool isShown) {
    if (image) image->SetEnabled(isShown);
}
}  // namespace

void StorystarterPartSnapArea::Awake() {
    scriptStorystarterManger = InSameScene<StorystarterManager>(object());
    stagePartImage = GetComponent<engine::Image>();
    const engine::Transform* parent = transform().parent();
    defaultPlaceholderImage = parent ? parent->object().GetComponent<engine::Image>() : nullptr;
}

void StorystarterPartSnapArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!isAreaActive || !DragGhost::IsGhost(other)) return;
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = kGhostOverColour;
    isPartInsideArea = true;
}

void StorystarterPartSnapArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (!isAreaActive || !DragGhost::IsGhost(other)) return;
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = kPlainColour;
    isPartInsideArea = false;
}

void StorystarterPartSnapArea::ChangeCurrentImage(engine::SpritePtr newSprite, StorystarterPart* newPart) {
    if (!isAreaActive) return;
    StorystarterPart* held = currentPartOnStage.Get();
    if (held && held != newPart) held->SwitchStorystarterPartVisible(true);
    isPartPlaced = true;
    if (StorystarterManager* manager = scriptStorystarterManger.Get()) manager->ToggleNextPartButton(true);
    currentPartOnStage = newPart;
    Show(defaultPlaceholderImage, false);
    if (!stagePartImage) return;
    stagePartImage->sprite = std::move(newSprite);
    stagePartImage->SetEnabled(true);
    if (auto* resize = GetComponent<ResizeImage>()) resize->Resize();
}

void StorystarterPartSnapArea::OnBeginDrag(engine::PointerEventData& eventData) {
    StorystarterPart* part = currentPartOnStage.Get();
    StorystarterManager* manager = scriptStorystarterManger.Get();
    if (!isAreaActive || !part || !isPartPlaced || !manager || manager->numberOfPartsDragged > 0) return;
    part->OnBeginDrag(eventData);
    // A part that cannot be dragged (no canvas) stays placed.
    if (!part->IsDraggedBy(eventData.fingerId)) return;
    isPartPlaced = false;
    manager->ToggleNextPartButton(false);
    Show(stagePartImage, false);
    Show(defaultPlaceholderImage, true);
}

void StorystarterPartSnapArea::OnDrag(engine::PointerEventData& eventData) {
    StorystarterPart* part = currentPartOnStage.Get();
    if (isAreaActive && part && part->IsDraggedBy(eventData.fingerId)) part->OnDrag(eventData);
}

void StorystarterPartSnapArea::OnEndDrag(engine::PointerEventData& eventData) {
    StorystarterPart* part = currentPartOnStage.Get();
    if (!isAreaActive || !part || !part->IsDraggedBy(eventData.fingerId)) return;
    part->OnEndDrag(eventData);
    if (!isPartPlaced) currentPartOnStage = nullptr;
}

void StorystarterPartSnapArea::ToggleAreaActive(bool isActive) {
    isAreaActive = isActive;
    Show(defaultPlaceholderImage, isActive);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(isActive);
}

void StorystarterPartSnapArea::ClearTheStage() {
    isAreaActive = isPartInsideArea = isPartPlaced = false;
    if (StorystarterPart* held = currentPartOnStage.Get()) held->SwitchStorystarterPartVisible(true);
    currentPartOnStage = nullptr;
    Show(stagePartImage, false);
    Show(defaultPlaceholderImage, false);
    if (auto* collider = GetComponent<engine::Collider2D>()) collider->SetEnabled(false);
    if (StorystarterManager* manager = scriptStorystarterManger.Get()) manager->ToggleNextPartButton(false);
}

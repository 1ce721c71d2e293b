/*
 * Shows one slot through two images, the component's own for the placed handle and its parent's
 * for the empty outline, and keeps the collider in step with them.
 */
#include "crafting/storystarters/machines/BathHandleSnapArea.h"

#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
void Show(const engine::Ref<engine::Image>& image, bool isShown) {
    if (image) image->SetEnabled(isShown);
}
}  // namespace

void BathHandleSnapArea::Awake() {
    GhostSlot::Awake();
    stagePartImage = GetComponent<engine::Image>();
    const engine::Transform* parent = transform().parent();
    // A slot without a parent has no outline, and the outline calls below then do nothing.
    defaultPlaceholderImage = parent ? parent->object().GetComponent<engine::Image>() : nullptr;
}

void BathHandleSnapArea::ColourOutline(engine::Color colour) {
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = colour;
}

void BathHandleSnapArea::ShowPlaceholder(bool isShown) { Show(defaultPlaceholderImage, isShown); }

void BathHandleSnapArea::ShowHandle() {
    // Switching off also turns the outline back to white, so it is plain when next shown.
    ToggleAreaActive(false);
    Show(stagePartImage, true);
    Show(defaultPlaceholderImage, false);
}

void BathHandleSnapArea::ClearTheStage() {
    Show(stagePartImage, false);
    Show(defaultPlaceholderImage, false);
    ToggleAreaActive(false);
}

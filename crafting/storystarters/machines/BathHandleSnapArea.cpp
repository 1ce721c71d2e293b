#include "crafting/storystarters/machines/BathHandleSnapArea.h"

#include "platform/physics/Collider2D.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
constexpr engine::Color kGhostOverColour{0, 0, 1, 1};
constexpr engine::Color kPlainColour{1, 1, 1, 1};

void Show(const engine::Ref<engine::Image>& image, bool isShown) {
    if (image) image->SetEnabled(isShown);
}
}  // namespace

void BathHandleSnapArea::Awake() {
    stagePartImage = GetComponent<engine::Image>();
    const engine::Transform* parent = transform().parent();
    defaultPlaceholderImage = parent ? parent->object().GetComponent<engine::Image>() : nullptr;
    thisCollider = GetComponent<engine::Collider2D>();
}

void BathHandleSnapArea::OnTriggerEnter2D(engine::Collider2D& other) {
    if (ghostsInside.Enter(other)) ShowGhostOver();
}

void BathHandleSnapArea::OnTriggerExit2D(engine::Collider2D& other) {
    if (ghostsInside.Exit(other)) ShowGhostOver();
}

void BathHandleSnapArea::ShowGhostOver() {
    isInsideArea = !ghostsInside.IsEmpty();
    if (defaultPlaceholderImage) defaultPlaceholderImage->color = isInsideArea ? kGhostOverColour : kPlainColour;
}

void BathHandleSnapArea::ToggleAreaActive(bool isActive) {
    if (thisCollider) thisCollider->SetEnabled(isActive);
    if (isActive) return;
    ghostsInside.Clear();
    ShowGhostOver();
}

void BathHandleSnapArea::ShowPlaceholder(bool isShown) { Show(defaultPlaceholderImage, isShown); }

void BathHandleSnapArea::ShowHandle() {
    ToggleAreaActive(false);
    Show(stagePartImage, true);
    Show(defaultPlaceholderImage, false);
}

void BathHandleSnapArea::ClearTheStage() {
    Show(stagePartImage, false);
    Show(defaultPlaceholderImage, false);
    ToggleAreaActive(false);
}

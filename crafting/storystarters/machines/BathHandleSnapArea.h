#pragma once
#include "crafting/storystarters/machines/GhostSlot.h"

namespace engine {
class Image;
}

// The handle's slot at the bath's tap, on an interface image with a trigger collider: its own
// image shows the placed handle, its parent's image is the empty slot's outline.
class BathHandleSnapArea : public GhostSlot {
public:
    engine::Ref<engine::Image> stagePartImage;
    engine::Ref<engine::Image> defaultPlaceholderImage;

    void ShowPlaceholder(bool isShown);
    // The placed handle shows in place of the outline; the slot stops listening.
    void ShowHandle();
    // Handle and outline hidden, collider off.
    void ClearTheStage();

protected:
    void Awake() override;
    void ColourOutline(engine::Color colour) override;
};

#pragma once
#include "crafting/storystarters/machines/GhostsInside.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class Image;
class Object;
}  // namespace engine

// The handle's slot at the bath's tap, on an interface image with a trigger collider: its own
// image shows the placed handle, its parent's image is the empty slot's outline, blue while the
// handle's ghost is over it. It keeps which ghosts are inside, as the machine's slots do.
class BathHandleSnapArea : public engine::Component {
public:
    engine::Ref<engine::Image> stagePartImage;
    engine::Ref<engine::Image> defaultPlaceholderImage;
    engine::Ref<engine::Collider2D> thisCollider;
    bool isInsideArea = false;

    bool IsGhostInside(const engine::Object& ghost) const { return ghostsInside.Contains(&ghost); }
    // Only the collider: off, it forgets the ghosts it held.
    void ToggleAreaActive(bool isActive);
    void ShowPlaceholder(bool isShown);
    // The placed handle shows in place of the outline; the slot stops listening.
    void ShowHandle();
    // Handle and outline hidden, collider off.
    void ClearTheStage();

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ShowGhostOver();

    GhostsInside ghostsInside;
};

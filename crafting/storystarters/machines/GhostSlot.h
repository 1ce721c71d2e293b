#pragma once
#include "crafting/storystarters/machines/GhostsInside.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class Collider2D;
class Object;
}  // namespace engine

// A slot of a machine workshop with a trigger collider that listens for drag ghosts only while
// switched on. It keeps which ghosts are inside, so a part snaps in only when its own ghost is
// over it, whatever other fingers carry; while any ghost is over it its outline is blue. The
// machine's slots and the bath's handle slot differ in what their outline is.
class GhostSlot : public engine::Component {
public:
    engine::Ref<engine::Collider2D> thisCollider;
    // Some ghost overlaps the slot.
    bool isInsideArea = false;

    bool IsGhostInside(const engine::Object& ghost) const { return ghostsInside.Contains(&ghost); }
    // Only the collider: off, it forgets the ghosts it held (a switched-off collider reports no leaving).
    void ToggleAreaActive(bool isActive);

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    virtual void ColourOutline(engine::Color colour) = 0;

private:
    void ShowGhostOver();

    GhostsInside ghostsInside;
};

#pragma once
#include "crafting/storystarters/machines/GhostsInside.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
class Object;
class SpriteRenderer;
}  // namespace engine

// The slot of one machine part on the machine: an outline sprite with a trigger collider. Its
// collider works only while its own part is carried; a ghost over it turns the outline blue. It
// keeps which ghosts are inside, so a part snaps in only when its own ghost is over it, whatever
// other fingers carry. The placed part shows as partImageObject.
class MachinePartSnapArea : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> outline;
    engine::Ref<engine::Object> partImageObject;
    // Some ghost overlaps the slot.
    bool isInsideArea = false;
    engine::Ref<engine::Collider2D> thisCollider;

    static engine::FieldList<MachinePartSnapArea> Fields();

    bool IsGhostInside(const engine::Object& ghost) const { return ghostsInside.Contains(&ghost); }
    // Only the collider: off, it forgets the ghosts it held.
    void ToggleAreaActive(bool isActive);
    // The placed part shows, the outline hides.
    void PlaceMachinePart();
    // Empty again: collider off, the placed part hidden, the outline shown.
    void ClearTheStage();

protected:
    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ShowGhostOver();

    GhostsInside ghostsInside;
};

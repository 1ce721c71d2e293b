#pragma once
#include "crafting/storystarters/machines/GhostSlot.h"
#include "platform/scene/FieldList.h"

namespace engine {
class SpriteRenderer;
}

// The slot of one machine part on the machine: an outline sprite with a trigger collider that
// works only while its own part is carried. The placed part shows as partImageObject.
class MachinePartSnapArea : public GhostSlot {
public:
    engine::Ref<engine::SpriteRenderer> outline;
    engine::Ref<engine::Object> partImageObject;

    static engine::FieldList<MachinePartSnapArea> Fields();

    // The placed part shows, the outline hides.
    void PlaceMachinePart();
    // Empty again: collider off, the placed part hidden, the outline shown.
    void ClearTheStage();

protected:
    void Awake() override;
    void ColourOutline(engine::Color colour) override;
};

#pragma once
#include "crafting/storystarters/machines/MachineDraggable.h"
#include "platform/scene/FieldList.h"

class MachinePartSnapArea;
class StorystarterMachineManager;

// A machine part on the shelf. Only its own slot (correspondingArea) takes it; that slot listens
// for ghosts only while the part is carried. A part whose picture is turned upside down on the
// shelf is carried upside down too. Each kind chooses its placement sound.
class MachinePart : public MachineDraggable {
public:
    engine::Ref<StorystarterMachineManager> scriptMachineManager;
    engine::Ref<MachinePartSnapArea> correspondingArea;
    // The part's vertical scale is negative.
    bool isReversedY = false;

    static engine::FieldList<MachinePart> Fields();

protected:
    void Awake() override;
    // The kind's placement sound.
    virtual void AddingSpecificPart() = 0;

    bool CanBeLifted() const override;
    void Lifted() override;
    bool IsGhostReversed() const override { return isReversedY; }
    bool IsGhostInSlot(const engine::Object& ghost) const override;
    void Placed() override;
    void Released() override;
};

#pragma once
#include "crafting/storystarters/machines/MachinePart.h"
#include "crafting/storystarters/machines/StorystarterMachineManager.h"

class BathHandle;
class BathHandleSnapArea;

// The bath: tub, feet and shower pipe; once they are on, its tap handle waits on a shelf of its
// own and goes onto its slot at the tap, and then Finish shows. Finish tells the store only the
// first time the bath is built.
class BathManager : public StorystarterMachineManager {
public:
    engine::Ref<engine::Object> handleScrollView;
    engine::Ref<BathHandleSnapArea> scriptHandleSnapArea;
    engine::Ref<BathHandle> handlePart;

    static engine::FieldList<BathManager> Fields();

    void ClearSpecificMachine() override;
    void MachineCrafted() override;
    void FinishMachineButtonPressed() override;

    // The handle's drag: its slot listens while it is carried; placed, the slot shows it.
    void PickHandle();
    void HandlePlaced();
    void ReleaseHandle();
    bool IsHandleInsideArea(const engine::Object& ghost) const;

protected:
    bool IsPartBeingDragged() const override;
};

// A part of the bath; any of the bath's clips sounds as it goes on.
class BathPart : public MachinePart {
protected:
    void AddingSpecificPart() override;
};

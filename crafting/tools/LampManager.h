#pragma once
#include "crafting/tools/ToolStepsManager.h"

// The lamp workshop: a foot, a middle and a top, each dropped into its slot.
// Done stores each baseSprites image's sprite name and position.
class LampManager : public ToolStepsManager {
public:
    enum class CurrentPart { Foot, Middle, Tops };

    engine::Ref<engine::Object> FootItems;
    engine::Ref<engine::Object> MiddleItems;
    engine::Ref<engine::Object> TopsItems;

    LampManager();
    static engine::FieldList<LampManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    CraftInfoPtr SetSpecificCraft() override;
};

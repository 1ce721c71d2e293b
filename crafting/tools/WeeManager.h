#pragma once
#include "crafting/tools/ToolStepsManager.h"

// The Wee Tuftkin workshop: a body, ears, eyes and a nose, each dropped into its slot.
// Done stores each baseSprites image's sprite name and position.
class WeeManager : public ToolStepsManager {
public:
    enum class CurrentPart { Ball, Ears, Eyes, Nose };

    engine::Ref<engine::Object> BallItems;
    engine::Ref<engine::Object> EarsItems;
    engine::Ref<engine::Object> EyesItems;
    engine::Ref<engine::Object> NoseItems;

    WeeManager();
    static engine::FieldList<WeeManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    CraftInfoPtr SetSpecificCraft() override;
};

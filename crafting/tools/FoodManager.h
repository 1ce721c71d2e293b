#pragma once
#include "crafting/tools/ToolStepsManager.h"

// The food workshop: a base dropped into its slot, then fillings placed freely on it.
// Done stores the fixed parts' sprite names, then each placed part's.
class FoodManager : public ToolStepsManager {
public:
    enum class CurrentPart { Base, Fill };

    engine::Ref<engine::Object> Step1Items;
    engine::Ref<engine::Object> Step2Items;

    FoodManager();
    static engine::FieldList<FoodManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    CraftInfoPtr SetSpecificCraft() override;
};

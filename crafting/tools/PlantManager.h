#pragma once
#include "crafting/tools/ToolStepsManager.h"

// The plant workshop: a pot and a plant body dropped into their slots, then flowers placed freely
// on the body.
// Done stores the fixed parts' sprite names, then each placed part's.
class PlantManager : public ToolStepsManager {
public:
    enum class CurrentPart { Pot, Plant, Flower };

    engine::Ref<engine::Object> Step1Items;
    engine::Ref<engine::Object> Step2Items;
    engine::Ref<engine::Object> Step3Items;

    PlantManager();
    static engine::FieldList<PlantManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    CraftInfoPtr SetSpecificCraft() override;
};

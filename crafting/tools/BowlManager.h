#pragma once
#include "crafting/tools/ToolStepsManager.h"

// The bowl workshop: a basket, its handle and its wheels, each dropped into its slot.
// Done stores each baseSprites image's sprite name and position.
class BowlManager : public ToolStepsManager {
public:
    enum class CurrentPart { Basket, Middle, Front };

    engine::Ref<engine::Object> BasketItems;
    engine::Ref<engine::Object> MiddleItems;
    engine::Ref<engine::Object> FrontItems;

    BowlManager();
    static engine::FieldList<BowlManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    CraftInfoPtr SetSpecificCraft() override;
};

#pragma once
#include "crafting/tools/FreePlacementManager.h"

// The food workshop: a base dropped into its slot, then fillings placed freely on it.
class FoodManager : public FreePlacementManager {
public:
    enum class CurrentPart { Base, Fill };

    engine::Ref<engine::Object> Step1Items;
    engine::Ref<engine::Object> Step2Items;
    // The holder of the base, the edge and the twins; its origin is the crafted object's origin.
    engine::Ref<engine::Transform> foodOnStageInWorld;

    FoodManager();
    static engine::FieldList<FoodManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    engine::Transform* worldSideHolder() const override { return foodOnStageInWorld.Get(); }
};

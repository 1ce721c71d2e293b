#pragma once
#include "crafting/tools/FreePlacementManager.h"

// The plant workshop: a pot and a plant body dropped into their slots, then flowers placed freely
// on the body, so they stand on the plant and not on its pot.
class PlantManager : public FreePlacementManager {
public:
    enum class CurrentPart { Pot, Plant, Flower };

    engine::Ref<engine::Object> Step1Items;
    engine::Ref<engine::Object> Step2Items;
    engine::Ref<engine::Object> Step3Items;
    // The holder of the base, the edge and the twins; its origin is the crafted object's origin.
    engine::Ref<engine::Transform> plantOnStageInWorld;

    PlantManager();
    static engine::FieldList<PlantManager> Fields();

    CurrentPart activeStep() const { return static_cast<CurrentPart>(activeStepIndex()); }

protected:
    std::vector<engine::Object*> StepGroups() const override;
    engine::Transform* worldSideHolder() const override { return plantOnStageInWorld.Get(); }
};

/*
 * Sets up the plant on the free placement workshop: the first two steps fill slots and the third
 * is free. The base class shapes the collider for that step from the slot part chosen just before
 * it, the plant body.
 */
#include "crafting/tools/PlantManager.h"

#include "crafting/tools/parts/BaseSnapArea.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Transform.h"

// Flower casts to 2, so steps 0 and 1 stay slot steps; a new enum entry before it would move this
// index along.
PlantManager::PlantManager()
    : FreePlacementManager(WorldManager::ToolName::Plant,
                           {"plantTool_ReleaseFlowerpot", "plantTool_ReleaseFlowerbody", "plantTool_ReleaseFlower"},
                           "plantDoneButton", static_cast<int>(CurrentPart::Flower)) {}

engine::FieldList<PlantManager> PlantManager::Fields() {
    return FreePlacementFields<PlantManager>()
        .Add("Step1Items", &PlantManager::Step1Items)
        .Add("Step2Items", &PlantManager::Step2Items)
        .Add("Step3Items", &PlantManager::Step3Items)
        .Add("plantOnStageInWorld", &PlantManager::plantOnStageInWorld);
}

std::vector<engine::Object*> PlantManager::StepGroups() const { return {Step1Items.Get(), Step2Items.Get(), Step3Items.Get()}; }

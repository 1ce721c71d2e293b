#include "crafting/tools/PlantManager.h"

PlantManager::PlantManager()
    : ToolStepsManager(WorldManager::ToolName::Plant,
                       {"plantTool_ReleaseFlowerpot", "plantTool_ReleaseFlowerbody", "plantTool_ReleaseFlower"},
                       "plantDoneButton") {}

engine::FieldList<PlantManager> PlantManager::Fields() {
    return engine::FieldList<PlantManager>::Extending(ToolManager::Fields())
        .Add("Step1Items", &PlantManager::Step1Items)
        .Add("Step2Items", &PlantManager::Step2Items)
        .Add("Step3Items", &PlantManager::Step3Items);
}

std::vector<engine::Object*> PlantManager::StepGroups() const { return {Step1Items.Get(), Step2Items.Get(), Step3Items.Get()}; }

CraftInfoPtr PlantManager::SetSpecificCraft() {
    return std::make_shared<CraftInfo>(GetBaseSprites(), std::vector<const engine::Image*>{}, std::vector<engine::Vector2>{});
}

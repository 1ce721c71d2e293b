#include "crafting/tools/FoodManager.h"

FoodManager::FoodManager()
    : ToolStepsManager(WorldManager::ToolName::Food,
                       {"foodTool_ChooseBottom", "foodTool_ChooseTopping"},
                       "foodTool_ButtonDone") {}

engine::FieldList<FoodManager> FoodManager::Fields() {
    return engine::FieldList<FoodManager>::Extending(ToolManager::Fields())
        .Add("Step1Items", &FoodManager::Step1Items)
        .Add("Step2Items", &FoodManager::Step2Items);
}

std::vector<engine::Object*> FoodManager::StepGroups() const { return {Step1Items.Get(), Step2Items.Get()}; }

CraftInfoPtr FoodManager::SetSpecificCraft() {
    return std::make_shared<CraftInfo>(GetBaseSprites(), std::vector<const engine::Image*>{}, std::vector<engine::Vector2>{});
}

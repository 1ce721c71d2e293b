/*
 * Fits the free placement workshop to food: the constructor names the sounds and the free step,
 * and the base class does the recording and clearing through the fields listed here.
 */
#include "crafting/tools/FoodManager.h"

#include "crafting/tools/parts/BaseSnapArea.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/scene/Transform.h"

// Fill casts to 1, the index of the last step, which is the free one.
FoodManager::FoodManager()
    : FreePlacementManager(WorldManager::ToolName::Food,
                           {"foodTool_ChooseBottom", "foodTool_ChooseTopping"},
                           "foodTool_ButtonDone", static_cast<int>(CurrentPart::Fill)) {}

engine::FieldList<FoodManager> FoodManager::Fields() {
    return FreePlacementFields<FoodManager>()
        .Add("Step1Items", &FoodManager::Step1Items)
        .Add("Step2Items", &FoodManager::Step2Items)
        .Add("foodOnStageInWorld", &FoodManager::foodOnStageInWorld);
}

std::vector<engine::Object*> FoodManager::StepGroups() const { return {Step1Items.Get(), Step2Items.Get()}; }

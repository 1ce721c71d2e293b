/*
 * Fits the shared step workshop to the bowl: the constructor passes its tool name and one
 * placement sound for each step, and two overrides supply the step groups and the finished record.
 */
#include "crafting/tools/BowlManager.h"

BowlManager::BowlManager()
    : ToolStepsManager(WorldManager::ToolName::Bowl,
                       {"bowlTool_ReleaseCarrierBase", "bowlTool_ReleaseHandle", "bowlTool_ReleaseWheels"},
                       "Carrier_Button_Done") {}

engine::FieldList<BowlManager> BowlManager::Fields() {
    return engine::FieldList<BowlManager>::Extending(ToolManager::Fields())
        .Add("BasketItems", &BowlManager::BasketItems)
        .Add("MiddleItems", &BowlManager::MiddleItems)
        .Add("FrontItems", &BowlManager::FrontItems);
}

// In CurrentPart's order, since activeStep() casts the step index to that enum.
std::vector<engine::Object*> BowlManager::StepGroups() const { return {BasketItems.Get(), MiddleItems.Get(), FrontItems.Get()}; }

CraftInfoPtr BowlManager::SetSpecificCraft() { return std::make_shared<CraftInfo>(BaseSpriteImages()); }

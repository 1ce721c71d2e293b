/*
 * Sets up the lamp's three slot steps on the shared step workshop, which drives them; this class
 * supplies the sounds, the item groups and a record built from the base images.
 */
#include "crafting/tools/LampManager.h"

LampManager::LampManager()
    : ToolStepsManager(WorldManager::ToolName::Lamp,
                       {"lampTool_ChooseFoot", "lampTool_ChooseMiddle", "lampTool_ChooseTops"},
                       "plantDoneButton") {}

engine::FieldList<LampManager> LampManager::Fields() {
    return engine::FieldList<LampManager>::Extending(ToolManager::Fields())
        .Add("FootItems", &LampManager::FootItems)
        .Add("MiddleItems", &LampManager::MiddleItems)
        .Add("TopsItems", &LampManager::TopsItems);
}

// Listed as in CurrentPart: step 1 is Middle, so MiddleItems must stay second.
std::vector<engine::Object*> LampManager::StepGroups() const { return {FootItems.Get(), MiddleItems.Get(), TopsItems.Get()}; }

CraftInfoPtr LampManager::SetSpecificCraft() { return std::make_shared<CraftInfo>(BaseSpriteImages()); }

/*
 * Sets the shared step machine up with four slot steps and no free step, so the nose step is the
 * last one.
 */
#include "crafting/tools/WeeManager.h"

WeeManager::WeeManager()
    : ToolStepsManager(WorldManager::ToolName::Wee,
                       {"weeTool_ChooseWeeBody", "weeTool_ChooseWeeEars", "weeTool_ChooseWeeEyes", "weeTool_ChooseWeeNose"},
                       "weeTool_ButtonDone") {}

engine::FieldList<WeeManager> WeeManager::Fields() {
    return engine::FieldList<WeeManager>::Extending(ToolManager::Fields())
        .Add("BallItems", &WeeManager::BallItems)
        .Add("EarsItems", &WeeManager::EarsItems)
        .Add("EyesItems", &WeeManager::EyesItems)
        .Add("NoseItems", &WeeManager::NoseItems);
}

// Keep this order in line with the constructor's sounds and with CurrentPart, as one step index
// picks from all three: step 2 shows EyesItems and plays the eyes sound.
std::vector<engine::Object*> WeeManager::StepGroups() const { return {BallItems.Get(), EarsItems.Get(), EyesItems.Get(), NoseItems.Get()}; }

CraftInfoPtr WeeManager::SetSpecificCraft() { return std::make_shared<CraftInfo>(BaseSpriteImages()); }

#include "crafting/CraftingComponents.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/tools/AnimateScrollContent.h"
#include "crafting/tools/MoveSpriteUpDown.h"
#include "crafting/tools/PulsingUIImage.h"
#include "crafting/tools/ResizeImage.h"
#include "crafting/tools/ToolManagers.h"
#include "platform/scene/ComponentRegistry.h"

namespace {
template <class Manager>
void RegisterToolManager(engine::ComponentRegistry& registry, const char* kind) {
    registry.Register<Manager>(kind, engine::FieldList<Manager>::Extending(ToolManager::Fields()));
}
}  // namespace

void RegisterCraftingComponents(engine::ComponentRegistry& registry) {
    registry.Register<CraftsManager>("CraftsManager", CraftsManager::Fields());
    RegisterToolManager<PlantManager>(registry, "PlantManager");
    RegisterToolManager<WeeManager>(registry, "WeeManager");
    RegisterToolManager<FoodManager>(registry, "FoodManager");
    RegisterToolManager<LampManager>(registry, "LampManager");
    RegisterToolManager<BowlManager>(registry, "BowlManager");
    RegisterToolManager<InstrumentManager>(registry, "InstrumentManager");
    registry.Register<PulsingUIImage>("PulsingUIImage", PulsingUIImage::Fields());
    registry.Register<MoveSpriteUpDown>("MoveSpriteUpDown", MoveSpriteUpDown::Fields());
    registry.Register<ResizeImage>("ResizeImage", ResizeImage::Fields());
    registry.Register<AnimateScrollContent>("AnimateScrollContent");
}

#include "crafting/CraftingComponents.h"

#include "crafting/store/CraftsManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterCraftingComponents(engine::ComponentRegistry& registry) {
    registry.Register<CraftsManager>("CraftsManager", CraftsManager::Fields());
}

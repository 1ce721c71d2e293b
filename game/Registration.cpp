/*
 * Hands one registry to each subsystem's own register function in turn; a new component kind goes
 * into its subsystem's function, and a new subsystem needs its call added here.
 */
#include "game/Registration.h"

#include "characters/CharacterComponents.h"
#include "core/CoreComponents.h"
#include "crafting/CraftingComponents.h"
#include "frontend/FrontendComponents.h"
#include "objects/ObjectComponents.h"
#include "platform/app/PlatformComponents.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    engine::RegisterPlatformComponents(registry);
    RegisterCoreComponents(registry);
    RegisterCraftingComponents(registry);
    RegisterCharacterComponents(registry);
    RegisterObjectComponents(registry);
    RegisterFrontendComponents(registry);
}

#include "game/Registration.h"

#include "core/CoreComponents.h"
#include "platform/app/PlatformComponents.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    engine::RegisterPlatformComponents(registry);
    RegisterCoreComponents(registry);
}

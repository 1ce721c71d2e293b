#include "game/Registration.h"

#include "platform/scene/ComponentRegistry.h"

void RegisterAllComponents(engine::ComponentRegistry& /*registry*/) {
    // Each subsystem adds its Register...Components(registry) call here as it is built.
}

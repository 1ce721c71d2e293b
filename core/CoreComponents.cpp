#include "core/CoreComponents.h"

#include "core/save/ObjectPooler.h"
#include "core/save/SessionManager.h"
#include "core/world/WorldManager.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterCoreComponents(engine::ComponentRegistry& registry) {
    registry.Register<SessionManager>("SessionManager");
    registry.Register<ObjectPooler>("ObjectPooler", ObjectPooler::Fields());
    registry.Register<WorldManager>("WorldManager");
}

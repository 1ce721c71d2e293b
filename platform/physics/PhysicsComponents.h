#pragma once

namespace engine {
class ComponentRegistry;
// The collider and rigid body kinds with their scene fields.
void RegisterPhysicsComponents(ComponentRegistry& registry);
}  // namespace engine

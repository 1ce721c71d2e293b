#pragma once

namespace engine {
class ComponentRegistry;
}

// The machine workshops' components, by the names the scenes use.
void RegisterMachineComponents(engine::ComponentRegistry& registry);

#pragma once

namespace engine {

class ComponentRegistry;

// Registers the touch kinds scenes may name: EventSystem.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace engine

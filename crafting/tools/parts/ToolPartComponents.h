#pragma once

namespace engine {
class ComponentRegistry;
}

// The slot parts and the free-placement parts of the tool workshops.
void RegisterToolPartComponents(engine::ComponentRegistry& registry);

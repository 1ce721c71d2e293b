#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the world core's component kinds for scene files.
void RegisterCoreComponents(engine::ComponentRegistry& registry);

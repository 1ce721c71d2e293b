#pragma once

namespace engine {
class ComponentRegistry;

// Registers the engine's own component kinds (cameras, renderers, colliders, ...) for scene files.
void RegisterPlatformComponents(ComponentRegistry& registry);
}  // namespace engine

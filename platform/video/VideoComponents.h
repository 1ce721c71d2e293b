/*
 * Declares the video registration; a forward declaration suffices for a reference parameter.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterVideoComponents(ComponentRegistry& registry);
}  // namespace engine

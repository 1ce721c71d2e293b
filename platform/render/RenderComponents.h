/*
 * Declares the registration of drawing components, needing only the registry's forward
 * declaration.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterRenderComponents(ComponentRegistry& registry);
}  // namespace engine

/*
 * Declares the registration of animation components with only a forward-declared registry.
 */
#pragma once

namespace engine {
class ComponentRegistry;
void RegisterAnimComponents(ComponentRegistry& registry);
}  // namespace engine

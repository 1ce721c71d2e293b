#pragma once

namespace engine {
class ComponentRegistry;
// TextLabel.
void RegisterTextComponents(ComponentRegistry& registry);
}  // namespace engine

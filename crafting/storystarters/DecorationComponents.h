#pragma once

namespace engine {
class ComponentRegistry;
}

// The scene kinds of the story-starter workshops' free steps: decorations and horns.
void RegisterDecorationComponents(engine::ComponentRegistry& registry);

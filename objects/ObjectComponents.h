#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the component kinds of the world's props.
void RegisterObjectComponents(engine::ComponentRegistry& registry);

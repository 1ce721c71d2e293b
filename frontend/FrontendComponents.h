#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers the front end's component kinds for scene files.
void RegisterFrontendComponents(engine::ComponentRegistry& registry);

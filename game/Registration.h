#pragma once

namespace engine {
class ComponentRegistry;
}

// Registers every component kind that scene files may name, subsystem by subsystem.
void RegisterAllComponents(engine::ComponentRegistry& registry);

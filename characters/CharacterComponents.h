/*
 * Declares the registration call; a forward declaration of the registry suffices.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterCharacterComponents(engine::ComponentRegistry& registry);

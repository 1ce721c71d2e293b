/*
 * Declares the crafting registration, needing the registry type only by reference.
 */
#pragma once

namespace engine {
class ComponentRegistry;
}

void RegisterCraftingComponents(engine::ComponentRegistry& registry);

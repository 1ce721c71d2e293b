/*
 * Registers the character component under the type name "Tuftkin", with its field list.
 */
#include "characters/CharacterComponents.h"

#include "characters/Tuftkin.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry) { registry.Register<Tuftkin>("Tuftkin", Tuftkin::Fields()); }

/*
 * Registers the character components under the names given here, Tuftkin with its own field list
 * and WeeTuftkin with one that extends the fields of CraftedObject.
 */
#include "characters/CharacterComponents.h"

#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "characters/WeeTuftkin.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterCharacterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Tuftkin>("Tuftkin", Tuftkin::Fields());
    registry.Register<CharacterAnimation>("CharacterAnimation");
    registry.Register<CharacterSounds>("CharacterSounds");
    registry.Register<WeeTuftkin>("WeeTuftkin", engine::FieldList<WeeTuftkin>::Extending(CraftedObject::Fields()));
}

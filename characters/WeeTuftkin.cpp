/*
 * Runs the crafted object's own enabling step, then sets its type to WeeTuftkin.
 */
#include "characters/WeeTuftkin.h"

void WeeTuftkin::SpecificObjectEnabled() {
    CraftedObject::SpecificObjectEnabled();
    objectType = WorldManager::StandingObjects::WeeTuftkin;
}

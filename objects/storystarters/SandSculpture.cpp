/*
 * Runs the shared built check when the sand sculpture loads.
 */
#include "objects/storystarters/SandSculpture.h"

#include "objects/storystarters/UntouchableUntilBuilt.h"

void SandSculpture::LoadSpecificObject() {
    SwitchOffUnlessBuilt(*this, WorldManager::StorystarterName::SandSculpture);
}

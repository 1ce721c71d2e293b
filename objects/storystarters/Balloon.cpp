/*
 * Runs the shared built check when the balloon loads.
 */
#include "objects/storystarters/Balloon.h"

#include "objects/storystarters/UntouchableUntilBuilt.h"

void Balloon::LoadSpecificObject() { SwitchOffUnlessBuilt(*this, WorldManager::StorystarterName::Balloon); }

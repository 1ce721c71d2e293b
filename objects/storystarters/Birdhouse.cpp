/*
 * Runs the shared built check on load and shows the bird at the first PlaceBird, loading or not.
 */
#include "objects/storystarters/Birdhouse.h"

#include "objects/storystarters/UntouchableUntilBuilt.h"
#include "platform/scene/Object.h"

engine::FieldList<Birdhouse> Birdhouse::Fields() {
    return engine::FieldList<Birdhouse>::Extending(MovableObject::Fields()).Add("scriptBird", &Birdhouse::scriptBird);
}

void Birdhouse::PlaceBird(bool /*isAtLoadTime*/) {
    if (isBirdEnabled_) return;
    if (scriptBird) scriptBird->SetActive(true);
    // Set even when there is no bird to show.
    isBirdEnabled_ = true;
}

void Birdhouse::LoadSpecificObject() { SwitchOffUnlessBuilt(*this, WorldManager::StorystarterName::Birdhouse); }

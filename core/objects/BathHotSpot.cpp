/*
 * Passes the place's occupant, or null once it leaves, to the Bath found above it on enabling.
 */
#include "core/objects/BathHotSpot.h"

#include "objects/Bath.h"

void BathHotSpot::OnEnable() { scriptBath = GetComponentInParent<Bath>(); }

void BathHotSpot::WhenTuftkinIsPlaced() {
    if (scriptBath) scriptBath->ToggleShoweringTuftkin(true, occupiedBy.Get());
}

void BathHotSpot::WhenTuftkinIsRemoved() {
    if (scriptBath) scriptBath->ToggleShoweringTuftkin(false, nullptr);
}

/*
 * Supplies the balloon's own steps for its base class: a note when there is no record, and freeing
 * a held balloon.
 */
#include "crafting/storystarters/BalloonStart.h"

#include "core/objects/MovableObject.h"
#include "platform/log/Log.h"

void BalloonStart::ShowsNoRecord() { engine::Log::Editor("Trying to se null ballon object"); }

void BalloonStart::FreePropForNewBuild(MovableObject& prop) {
    if (!prop.IsBeingHolded()) return;
    // It goes home all the same.
    if (!prop.RemovedFromHotSpot()) engine::Log::Error("Did not managed to take ballon from Tuftkin");
}

/*
 * Passes a touch on the switch to the house found among its parents; without a house, touches do
 * nothing.
 */
#include "objects/Curtain.h"

#include "core/world/House.h"
#include "platform/log/Log.h"

void Curtain::Start() {
    scriptHouse = GetComponentInParent<House>();
    if (!scriptHouse) engine::Log::Error("House for the curtain not found");
}

void Curtain::OnTouchDownHandler() {
    if (scriptHouse) scriptHouse->CurtainButtonPressed();
}

/*
 * Seats one character at a time in a place and keeps four things in step: the occupied flag, the
 * occupant reference, a sprite that is hidden meanwhile, and the collider of a movable prop. Awake
 * looks up the components the other methods rely on, so it has to run first. PlaceTuftkin and
 * RemoveTuftkin then undo each other's changes, and each ends in a hook a subclass may fill. Seats
 * on one movable prop read each other's flags to decide when the prop may be touched again.
 */
#include "core/objects/TuftkinHotSpot.h"

#include <algorithm>

#include "characters/Tuftkin.h"
#include "core/objects/StandingObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
}  // namespace

engine::FieldList<TuftkinHotSpot> TuftkinHotSpot::Fields() {
    return engine::FieldList<TuftkinHotSpot>()
        .Add("parentStandingArea", &TuftkinHotSpot::parentStandingArea)
        .Add("characterInteraction", &TuftkinHotSpot::characterInteraction)
        .Add("interactionDirection", &TuftkinHotSpot::interactionDirection)
        .Add("interactionOrientation", &TuftkinHotSpot::interactionOrientation)
        .Add("itemOwner", &TuftkinHotSpot::itemOwner)
        .Add("sortingLayer", &TuftkinHotSpot::sortingLayer)
        .Add("isMovable", &TuftkinHotSpot::isMovable)
        .Add("isChangingOrientation", &TuftkinHotSpot::isChangingOrientation)
        .Add("isTelescope", &TuftkinHotSpot::isTelescope);
}

void TuftkinHotSpot::Awake() {
    thisCollider = GetComponent<engine::Collider2D>();
    // A waft place hides the picture it belongs to; a bed its blanket.
    if (characterInteraction == Pose::waft) spriteToDisable = GetComponentInParent<engine::SpriteRenderer>();
    else if (characterInteraction == Pose::lie) spriteToDisable = GetComponentInChildren<engine::SpriteRenderer>(true);
    // For a fixed place parentStandingObject stays null and sharedHotspots empty, so placing and
    // removing leave colliders alone.
    if (!isMovable) return;
    parentStandingObject = GetComponentInParent<StandingObject>();
    if (characterInteraction != Pose::sit || !parentStandingObject) return;
    sharedHotspots.clear();
    // The search starts at the prop, so the list also holds this seat itself; RemoveTuftkin allows
    // for that.
    for (TuftkinHotSpot* seat : parentStandingObject->object().GetComponentsInChildren<TuftkinHotSpot>(true))
        sharedHotspots.emplace_back(seat);
}

bool TuftkinHotSpot::PlaceTuftkin(Tuftkin& occupant) {
    // The refusals all come before the first write, which is what lets a false result leave the
    // place and the registry as they were.
    if (isBeingOccupied || (isTelescope && occupant.isHoldingAnObject)) return false;
    DraggablesManager* registry = parentStandingArea ? parentStandingArea->Registry() : nullptr;
    if (!registry) {
        engine::Log::Error("Hotspot has no standing area with a registry to take a character in: " + name());
        return false;
    }
    // Occupancy is recorded before BringObjectIn raises addedObjectToArea, so a listener already
    // finds the place taken.
    occupiedBy = &occupant;
    isBeingOccupied = true;
    registry->BringObjectIn(occupant);
    // Occupied, the prop carrying the place takes no touches.
    if (isMovable && parentStandingObject && parentStandingObject->thisCollider &&
        parentStandingObject->thisCollider->isActiveAndEnabled())
        parentStandingObject->EnableCollider(false);
    if (spriteToDisable) spriteToDisable->SetEnabled(false);
    WhenTuftkinIsPlaced();
    return true;
}

bool TuftkinHotSpot::RemoveTuftkin(Tuftkin& previousOccupant) {
    if (occupiedBy.Get() != &previousOccupant) return false;
    // Cleared before IsAnySharedSeatTaken runs, because this seat is in its own list and would
    // otherwise keep the bench blocked. With seats A and B taken, freeing A still finds B and
    // leaves the collider off; freeing B then finds none and turns it on.
    isBeingOccupied = false;
    occupiedBy = nullptr;
    if (spriteToDisable) spriteToDisable->SetEnabled(true);
    if (isMovable) {
        // Another seat of the same bench still taken keeps the bench untouchable.
        if (characterInteraction == Pose::sit && IsAnySharedSeatTaken()) return true;
        if (parentStandingObject) parentStandingObject->EnableCollider(true);
    }
    WhenTuftkinIsRemoved();
    return true;
}

bool TuftkinHotSpot::IsAnySharedSeatTaken() const {
    return std::ranges::any_of(sharedHotspots, [](const engine::Ref<TuftkinHotSpot>& seat) {
        return seat && seat->isBeingOccupied;
    });
}

void TuftkinHotSpot::HoveringOver(bool isHovering) {
    // An occupied place is skipped, so the end of a hover cannot bring back the picture
    // PlaceTuftkin has hidden.
    if (characterInteraction != Pose::waft || isBeingOccupied || !spriteToDisable) return;
    const bool shown = !isHovering;
    if (spriteToDisable->enabled() != shown) spriteToDisable->SetEnabled(shown);
}

void TuftkinHotSpot::ToggleAreaActive(bool active) {
    // House calls this for its places when the door changes; one without a collider is logged by
    // name and skipped.
    if (!thisCollider) {
        engine::Log::Editor("Hotspot name " + name());
        return;
    }
    thisCollider->SetEnabled(active);
}

void TuftkinHotSpot::SetStandingArea(StandingArea* newStandingArea) { parentStandingArea = newStandingArea; }

StandingArea* TuftkinHotSpot::GetStandingArea() const { return parentStandingArea.Get(); }

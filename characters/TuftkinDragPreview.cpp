// While a character is dragged: the previews of what lies under its finger, the walk at the
// screen edge and the turn at a house door.
#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "platform/input/PointerEventData.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Orientation = WorldManager::InteractionOrientations;
using StandAreaType = StandingAreasManager::StandAreaType;

// Layer index n becomes a mask with only bit n set, so index 3 gives 8; a negative index gives 0,
// a mask with no layer in it.
int MaskOf(int layerIndex) { return layerIndex < 0 ? 0 : 1 << layerIndex; }
}  // namespace

// The finger is stored before the base class handles the event, so anything the base reaches from
// here already reads the new position through FingerWorldPosition.
void Tuftkin::UpdatePosition(engine::PointerEventData& eventData) {
    fingerScreenPosition = eventData.position;
    DraggableObject::UpdatePosition(eventData);
}

engine::Vector2 Tuftkin::FingerWorldPosition() const {
    return WorldManager::ConvertScreenToWorldCoordinate({fingerScreenPosition.x, fingerScreenPosition.y, 0}).XY();
}

StandingArea* Tuftkin::StandingAreaAt(engine::Vector2 point) const {
    engine::Collider2D* area = engine::Physics2D::OverlapPoint(point, MaskOf(standingAreasLayerIndex));
    return area ? area->GetComponent<StandingArea>() : nullptr;
}

// A hot spot under the finger wins: the standing area is looked up only when there is none. The
// result changes the pose fields and the clip, not where the character is placed.
void Tuftkin::WhileDragging() {
    if (isCharacterWalking || isWorkingOnSoil) {
        ReleaseHotSpotInReach();
        return;
    }
    touchWorldPosition = FingerWorldPosition();
    // Kept before the lookup overwrites it: PreviewHotSpot and LeaveHotSpot need the old hot spot
    // to tell it that the hover has ended.
    previoustHotSpotInReach = currentHotSpotInReach;
    animationChangeCollider = engine::Physics2D::OverlapPoint(touchWorldPosition, MaskOf(hotSpotLayerIndex));
    currentHotSpotInReach = animationChangeCollider ? animationChangeCollider->GetComponent<TuftkinHotSpot>() : nullptr;
    if (TuftkinHotSpot* hotSpot = currentHotSpotInReach.Get()) {
        PreviewHotSpot(*hotSpot);
    } else {
        LeaveHotSpot();
        StandingArea* area = StandingAreaAt(touchWorldPosition);
        hoveringStandingArea = area;
        // Water returns early to skip the two closing lines, which would stop the swim sound and
        // clear isOverWater, making PreviewWater splash again on each call.
        if (area && area->type() == StandAreaType::Water) {
            PreviewWater(*area);
            return;
        }
        PreviewStandingArea(area);
    }
    // Out of the water the swim is over, whether the preview or an edge walk in the water began it.
    if (tuftkinSounds && tuftkinSounds->isPlayingSwimingSound) tuftkinSounds->StopSwimming();
    isOverWater = false;
}

void Tuftkin::PreviewHotSpot(TuftkinHotSpot& hotSpot) {
    TuftkinHotSpot* previous = previoustHotSpotInReach.Get();
    // Sliding straight from one hot spot to another ends the old hover here, without
    // ExitingHotSpot, because the driver is handed the new hot spot at once.
    if (previous && previous != &hotSpot) previous->HoveringOver(false);
    hotSpot.HoveringOver(true);
    if (animationDriver) animationDriver->HoveringOverHotSpot(hotSpot);
    isHoveringOverHotSpot = true;
}

void Tuftkin::LeaveHotSpot() {
    if (!isHoveringOverHotSpot) return;
    // Cleared before the null check, so a hot spot that has disappeared still ends the hover, and
    // later calls over open ground return at the first line.
    isHoveringOverHotSpot = false;
    TuftkinHotSpot* left = previoustHotSpotInReach.Get();
    if (!left) return;
    left->HoveringOver(false);
    if (animationDriver) animationDriver->ExitingHotSpot(*left);
}

void Tuftkin::PreviewStandingArea(StandingArea* area) {
    if (!area) {
        characterInteraction = Pose::stand;
        interactionDirection = Direction::front;
        interactionOrientation = Orientation::straight;
        if (animationDriver) animationDriver->ReturnToDragAnimation();
        return;
    }
    // Over a house floor the character keeps the look it has.
    if (area->type() == StandAreaType::CommonHouseFloor) return;
    if (animationDriver) animationDriver->HoveringOverStandArea(*area);
}

void Tuftkin::PreviewWater(StandingArea& water) {
    characterInteraction = Pose::swim;
    interactionDirection = Direction::profile;
    if (animationDriver) animationDriver->HoveringOverWater(water);
    // isOverWater is still the value from the previous call here, so the sounds start only on
    // arrival over the water and not while the finger stays there.
    if (!isOverWater && tuftkinSounds) {
        tuftkinSounds->StartSwimming();
        tuftkinSounds->Play("release_OverWater", 0);
    }
    isOverWater = true;
}

void Tuftkin::ReleaseHotSpotInReach() {
    TuftkinHotSpot* hotSpot = currentHotSpotInReach.Get();
    if (!hotSpot && !isHoveringOverHotSpot) return;
    if (hotSpot) {
        hotSpot->HoveringOver(false);
        // A character taken from a singing place also has to end its song, since the hot spot's
        // own HoveringOver is not told about tuftkinSounds.
        if (hotSpot->type() == Pose::sing && tuftkinSounds) tuftkinSounds->SingOnMicrophone(false);
    }
    currentHotSpotInReach = nullptr;
    previoustHotSpotInReach = nullptr;
    isHoveringOverHotSpot = false;
}

void Tuftkin::ScreenEdgeWalk(bool isWalking, bool isGoingRight) {
    // A stop without a walk is ignored; otherwise it would turn a character in some other pose
    // back to standing at the front.
    if (!isWalking && !isCharacterWalking) return;
    if (isWalking) {
        ReleaseHotSpotInReach();
        // Asks for the finger again instead of using touchWorldPosition, which WhileDragging no
        // longer refreshes once isCharacterWalking is set.
        const StandingArea* area = StandingAreaAt(FingerWorldPosition());
        interactionDirection = Direction::profile;
        characterInteraction = area && area->type() == StandAreaType::Water ? Pose::swim : Pose::walk;
        ChangeOrientation(isGoingRight ? Orientation::right : Orientation::left, false);
    } else {
        characterInteraction = Pose::stand;
        interactionDirection = Direction::front;
        // The walk's left or right is passed back in unchanged: stopping alters the pose and the
        // direction, not the orientation.
        ChangeOrientation(interactionOrientation, false);
    }
    isCharacterWalking = isWalking;
    if (animationDriver) animationDriver->WalkingOnEdge(isWalking, characterInteraction == Pose::swim);
}

void Tuftkin::Enter(bool isEntering) {
    if (isCharacterWalking) return;
    characterInteraction = Pose::stand;
    interactionDirection = isEntering ? Direction::back : Direction::front;
    if (animationDriver) animationDriver->EnterDoor(PoseName());
}

void Tuftkin::OnObjectDrag(bool isDragging, DraggableObject* sender) {
    if (sender != this) return;
    // The mouth collider is off during a drag and on after it; the comparison avoids setting a
    // state it already has.
    if (mouthCollider && mouthCollider->enabled() != !isDragging) mouthCollider->SetEnabled(!isDragging);
    // Letting go ends an edge walk too. The second argument has no effect here, as ScreenEdgeWalk
    // reads it only when a walk starts.
    if (!isDragging && isCharacterWalking) ScreenEdgeWalk(false, true);
}

// The drag previews and the clips shown again after a change of the character's state.
#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/HeldObjectKind.h"
#include "characters/ClipNames.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/log/Log.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Interaction = WorldManager::ObjectInteractionTypes;
using Orientation = WorldManager::InteractionOrientations;

// The name a free place previews: its pose and facing, the bed's own name, or the bare pose.
std::string HotSpotPreviewName(const TuftkinHotSpot& hotSpot) {
    switch (hotSpot.type()) {
        case Pose::sit:
        case Pose::waft:
        case Pose::sing:
        case Pose::bath: return PoseClip(hotSpot.type(), hotSpot.direction());
        // One fixed name, with no direction in it; the clip for actually lying comes from BedClip
        // instead.
        case Pose::lie: return "lie_dragover";
        default: return engine::EnumString(hotSpot.type());
    }
}
}  // namespace

void CharacterAnimation::HoveringOverHotSpot(TuftkinHotSpot& hotSpot) {
    // An occupied place or a jump place leaves the clip, orientation and sounds exactly as they
    // were.
    if (!tuftkin || hotSpot.isBeingOccupied || hotSpot.type() == Pose::jump) return;
    MovableObject* held = HeldObject();
    if (hotSpot.isTelescope) {
        // With an object in hand the clip stays as it is and only the orientation follows the
        // telescope. With empty hands, sit and front give "sit_front_telescope".
        if (!tuftkin->isHoldingAnObject) ShowAnimation(PoseClip(hotSpot.type(), hotSpot.direction()) + "_telescope", true, 1);
        tuftkin->ChangeOrientation(hotSpot.orientation(), false);
        return;
    }
    // The sound calls stand before the check for a changed clip, so they are repeated on each
    // hover event, even when the preview is already showing.
    if (hotSpot.type() == Pose::sing && tuftkinSounds) tuftkinSounds->SingOnMicrophone(true);
    if (tuftkinSounds && IsOfType(held, Interaction::work)) tuftkinSounds->WorkWithTool(false);
    if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(false);
    // The character is turned only together with a new clip; a second event over the same place
    // ends here.
    if (!ShowIfChanged(HotSpotPreviewName(hotSpot))) return;
    tuftkin->ChangeOrientation(hotSpot.orientation(), false);
}

void CharacterAnimation::ExitingHotSpot(TuftkinHotSpot& hotSpot) {
    if (!tuftkin) return;
    // The clip to return to is built from the character's own pose and direction, not from those
    // of the place being left.
    const Pose pose = tuftkin->characterInteraction;
    // Lying comes only from a lying area here, with no bed in reach to name an owner.
    const std::string name = pose == Pose::lie ? tuftkin->BedClip() : PoseClip(pose, tuftkin->interactionDirection);
    MovableObject* held = HeldObject();
    // Undoes the hover, which passed false to both of these calls.
    if (tuftkinSounds && IsOfType(held, Interaction::work)) tuftkinSounds->WorkWithTool(true);
    if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(true);
    const int variants = pose == Pose::jump ? kPoseVariants : 1;
    const std::string composed = held ? GetAnimationNameWithObject(name, held) : name;
    // The composed name carries no variant number, but the remembered one does once a variant was
    // drawn. After "jump_front2" the name "jump_front" therefore counts as changed, and leaving a
    // place draws a fresh variant.
    if (composed != previousAnimationName) {
        if (held) ShowAnimationWithObject(name, held, true, variants);
        else ShowAnimation(name, true, variants);
    }
    // Leaving a microphone ends the song, whatever clip was shown.
    if (hotSpot.type() == Pose::sing && tuftkinSounds) tuftkinSounds->SingOnMicrophone(false);
}

void CharacterAnimation::HoveringOverStandArea(StandingArea& standArea) {
    // A hot spot in reach takes precedence over the area, so the two previews do not overwrite
    // each other during one drag.
    if (!tuftkin || tuftkin->isCharacterWalking || tuftkin->currentHotSpotInReach) return;
    const Pose areaPose = standArea.interaction();
    if (areaPose == Pose::jump) return;
    // A dabbling character is shown standing until it is put down.
    const Pose shown = areaPose == Pose::dabble ? Pose::stand : areaPose;
    // Unlike over a hot spot, the orientation is applied on each event, whether or not the clip
    // changes.
    tuftkin->ChangeOrientation(standArea.tuftkinOrientation(), false);
    MovableObject* held = HeldObject();
    // An instrument gets false only over a dabbling area, although the clip shown there is the
    // standing one.
    if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(areaPose != Pose::dabble);
    if (tuftkinSounds && IsOfType(held, Interaction::work)) tuftkinSounds->WorkWithTool(true);
    ShowIfChanged(PoseClip(shown, standArea.tuftkinDirection()));
}

void CharacterAnimation::HoveringOverWater(StandingArea& standArea) {
    if (!tuftkin || tuftkin->currentHotSpotInReach) return;
    const float fingerX = tuftkin->touchWorldPosition.x;
    if (!tuftkin->isOverWater) {
        // Until the character is over water both positions follow the finger, so the first
        // comparison in the water starts from the latest place. Entering at x 3.0 and moving to
        // 2.8 turns the character left, and 2.8 becomes the new previous position. An equal x
        // keeps the orientation.
        previousSwimPositionX = currentSwimPositionX = fingerX;
        return;
    }
    currentSwimPositionX = fingerX;
    if (currentSwimPositionX != previousSwimPositionX) {
        tuftkin->ChangeOrientation(currentSwimPositionX < previousSwimPositionX ? Orientation::left : Orientation::right,
                                   true);
        previousSwimPositionX = currentSwimPositionX;
    }
    // The pose comes from the area but the direction from the character, and dabbling is shown as
    // such here, not as standing.
    ShowIfChanged(PoseClip(standArea.interaction(), tuftkin->interactionDirection));
}

void CharacterAnimation::ReturnToDragAnimation() {
    if (!tuftkin || tuftkin->isCharacterWalking) return;
    const std::string name = PoseClip(tuftkin->characterInteraction, tuftkin->interactionDirection);
    tuftkin->ChangeOrientation(tuftkin->interactionOrientation, true);
    MovableObject* held = HeldObject();
    // This comparison has to come before ShowIfChanged, which overwrites previousAnimationName;
    // afterwards the names would match and the instrument would not be started.
    if (tuftkinSounds && IsOfType(held, Interaction::play) && GetAnimationNameWithObject(name, held) != previousAnimationName)
        tuftkinSounds->PlayInstrument(true);
    ShowIfChanged(name);
}

// Callers check isHoldingAnObject first and take an empty result to mean that the current clip
// stays.
std::string CharacterAnimation::HeldObjectClip(const std::string& animationName, bool isDancing) {
    MovableObject* held = tuftkin ? tuftkin->currentObjectBeingHeld.Get() : nullptr;
    if (!held) engine::Log::Error("Error finding holded object");
    const ObjectInteraction* interaction = InteractionOf(held);
    if (!interaction) {
        engine::Log::Error("Error finsing holded object interaction script");
        return "";
    }
    // Turning and dancing treat objects differently. An object of type play gets a suffixed clip
    // when the character turns but none when it dances, and one of type work the reverse; read and
    // hold get one in both cases. Any other type keeps the current clip.
    switch (interaction->type()) {
        case Interaction::play: return isDancing ? "" : animationName + HeldObjectSuffix(*interaction);
        case Interaction::work: return isDancing ? animationName + HeldObjectSuffix(*interaction) : "";
        case Interaction::read:
        case Interaction::hold: return animationName + HeldObjectSuffix(*interaction);
        default: return "";
    }
}

// The name is not compared with the last one, so the clip is set again even when it is the same.
void CharacterAnimation::DirectionChange(const std::string& animationName) {
    if (!tuftkin) return;
    if (!tuftkin->isHoldingAnObject) {
        ShowAnimation(animationName, true, 1);
        return;
    }
    const std::string clip = HeldObjectClip(animationName, false);
    if (!clip.empty()) ShowAnimation(clip, true, 1);
}

void CharacterAnimation::Dancing(const std::string& animationName, bool isMusicPlaying) {
    if (!tuftkin) return;
    if (!tuftkin->isHoldingAnObject) {
        // Variants are drawn only while music plays; without it the bare name is shown.
        ShowAnimation(animationName, true, isMusicPlaying ? kPoseVariants : 1);
        return;
    }
    MovableObject* held = tuftkin->currentObjectBeingHeld.Get();
    // A mask goes through the sound-aware form, so its sound fades while dancing.
    if (IsMask(held)) {
        ShowAnimationWithObject(animationName, held, true, 1);
        return;
    }
    const std::string clip = HeldObjectClip(animationName, true);
    if (!clip.empty()) ShowAnimation(clip, true, 1);
}

void CharacterAnimation::Bathing(bool isShowering, TuftkinHotSpot* bathHotSpot) {
    if (!bathHotSpot) {
        engine::Log::Error("A bath clip needs the bath's place: " + name());
        return;
    }
    std::string clip = PoseClip(bathHotSpot->type(), bathHotSpot->direction());
    if (MovableObject* held = HeldObject()) {
        // The held object's suffix goes in before "_shower", so "bath_front" with "_object"
        // becomes "bath_front_object_shower".
        clip = GetAnimationNameWithObject(clip, held);
        // Without this return a failed lookup would go on to ask the player for a clip named just
        // "_shower".
        if (clip.empty()) return;
    }
    ShowAnimation(isShowering ? clip + "_shower" : clip, true, 1);
}

// HeldObject already allows for a missing character, so no check is needed here.
void CharacterAnimation::EnterDoor(const std::string& animationName) {
    if (MovableObject* held = HeldObject()) ShowAnimationWithObject(animationName, held, true, 1);
    else ShowAnimation(animationName, true, 1);
}

void CharacterAnimation::WalkingOnEdge(bool isWalking, bool isSwiming) {
    if (!tuftkin) return;
    const std::string name = PoseClip(tuftkin->characterInteraction, tuftkin->interactionDirection);
    MovableObject* held = HeldObject();
    // An unchanged name ends the call before any sound is touched, so the sounds below switch only
    // along with the clip.
    if ((held ? GetAnimationNameWithObject(name, held) : name) == previousAnimationName) return;
    if (held) {
        // The two take opposite values: walking passes false to the instrument and true to the
        // tool, and standing still the reverse.
        if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(!isWalking);
        if (tuftkinSounds && IsOfType(held, Interaction::work)) tuftkinSounds->WorkWithTool(isWalking);
        ShowAnimationWithObject(name, held, true, 1);
    } else {
        ShowAnimation(name, true, 1);
    }
    // Stands outside the branches because the edge sound applies with or without an object in
    // hand.
    if (tuftkinSounds) tuftkinSounds->WalkTheEdge(isWalking, isSwiming);
}

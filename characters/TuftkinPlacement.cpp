// Where a dropped character ends: outside, inside a house, in the water, and the pose it takes.
#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/ClipNames.h"
#include "characters/HeldObjectKind.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
using Interaction = WorldManager::ObjectInteractionTypes;

// Built on the first call and kept for the whole run, so the returned reference stays valid.
const std::string& Playground() {
    static const std::string layer = engine::EnumString(WorldManager::LayerNames::Playground);
    return layer;
}
}  // namespace

void Tuftkin::PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) {
    // Placed, it stands: what it does next (a mask's sound) may ask.
    isStandingOnGround = true;
    isObjectInWater = false;
    isObjectInHouse = false;
    // The layer and the place flags are set before CacheState, so that what it records belongs to
    // the new place and not the one left behind.
    TakeLayer(Playground(), true);
    CacheState();
    // On a hot spot the pose is not taken from the ground, and without an area there is none to
    // take.
    if (isHotspot || !standingPlace) return;
    characterInteraction = standingPlace->interaction();
    if (characterInteraction == Pose::jump) Jump(*standingPlace);
    else TakeAreaPose(*standingPlace);
}

// Sets the pose itself, because PlaceObjectInside calls it without having copied the area's
// interaction.
void Tuftkin::Jump(StandingArea& area) {
    characterInteraction = Pose::jump;
    interactionDirection = area.tuftkinDirection();
    // The variant counts from 1 in the clip name but from 0 for the sound: variant 2 shows the
    // clip ending in 2 and plays sound 1. With a prop in hand the clip has no number, and the
    // variant chooses only the sound.
    const int variant = object().engine().app().random().Range(1, kPoseVariants + 1);
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    if (animationDriver && !held) animationDriver->ShowAnimation(PoseName() + std::to_string(variant), true, 1);
    if (held && tuftkinSounds) {
        // A tool falls silent during the jump, while an instrument plays on.
        if (IsOfType(held, Interaction::work)) tuftkinSounds->WorkWithTool(false);
        if (IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(true);
    }
    if (animationDriver && held) animationDriver->ShowAnimationWithObject(PoseName(), held, true, 1);
    if (tuftkinSounds) tuftkinSounds->Play("jumpPlank_" + NameText(), variant - 1);
}

// Expects characterInteraction to hold the area's pose already, since PoseName and the tests below
// read it.
void Tuftkin::TakeAreaPose(StandingArea& area) {
    ChangeDirection(area.tuftkinDirection());
    ChangeOrientation(area.tuftkinOrientation(), true);
    // Seated, the clip the turn showed stays, and no sound comes.
    if (characterInteraction == Pose::sit) return;
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    // An instrument plays in the area's pose unless that pose is dabbling, which silences it.
    if (held && tuftkinSounds && IsOfType(held, Interaction::play))
        tuftkinSounds->PlayInstrument(characterInteraction != Pose::dabble);
    if (animationDriver && held) {
        // The same rule as in ShowMaskClip: only a mask worn standing at the front has several
        // clips.
        const bool wearsMaskFront = IsMask(held) && characterInteraction == Pose::stand &&
                                    interactionDirection == Direction::front;
        animationDriver->ShowAnimationWithObject(PoseName(), held, true, wearsMaskFront ? kMaskVariants : 1);
    } else if (animationDriver) {
        animationDriver->ShowAnimation(PoseName(), true, 1);
    }
    if (!tuftkinSounds) return;
    tuftkinSounds->PlayRandom("release_Outside");
    if (characterInteraction == Pose::dabble) tuftkinSounds->Play("dabbleCharacter");
}

void Tuftkin::PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) {
    isStandingOnGround = true;
    // Without an area the character keeps its present layer but still counts as being in the
    // house.
    if (standingPlace) TakeLayer(engine::EnumString(standingPlace->layerName()), true);
    isObjectInHouse = true;
    isObjectInWater = false;
    CacheState();
    // A character lying down or at a telescope keeps what it shows: neither the held prop's clip
    // nor the release sound may replace it.
    const bool isOnTelescope = isHotspot && currentHotSpotInReach && currentHotSpotInReach->isTelescope;
    if (characterInteraction == Pose::lie || isOnTelescope) return;
    if (standingPlace && standingPlace->interaction() == Pose::jump) Jump(*standingPlace);
    else ShowHeldObjectInside();
    // Sounds only for a drop on the floor by the player; a hot spot or a character still being
    // loaded stays quiet.
    if (!isHotspot && hasLoadedGameData && tuftkinSounds) tuftkinSounds->PlayRandom("release_Inside");
}

// On a house floor the character keeps its pose and facing; only what it holds is shown again.
void Tuftkin::ShowHeldObjectInside() {
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    if (!held || !animationDriver) return;
    if (IsMask(held)) ShowMaskClip();
    else animationDriver->ShowAnimationWithObject(PoseName(), held, true, 1);
    // Taken up again here because the instrument may have been silenced elsewhere, as dabbling
    // does.
    if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(true);
}

void Tuftkin::PlaceObjectInWater(StandingArea*) {
    isStandingOnGround = true;
    isObjectInWater = true;
    isObjectInHouse = false;
    TakeLayer(Playground(), true);
    ChangeDirection(Direction::profile);
    CacheState();
    // Must be set before PoseName is called below, or the clip would belong to the pose the
    // character had before the water.
    characterInteraction = Pose::swim;
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    if (animationDriver && held) animationDriver->ShowAnimationWithObject(PoseName(), held, true, 1);
    else if (animationDriver) animationDriver->ShowAnimation(PoseName(), true, 1);
    if (tuftkinSounds && IsOfType(held, Interaction::play)) tuftkinSounds->PlayInstrument(true);
    // A drag over the water splashed already; a character loaded in the water makes no sound.
    if (isOverWater || !hasLoadedGameData || !tuftkinSounds) return;
    // The same start as in PreviewWater, for a character that reached the water without that
    // preview setting isOverWater.
    tuftkinSounds->StartSwimming();
    tuftkinSounds->Play("release_OverWater", 0);
}

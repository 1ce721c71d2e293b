// What a character does with its pose when the props around it ask: drinking from the held cup,
// a tool's own clips, dancing on the stage, bathing and leaving the microphone.
#include "characters/CharacterAnimation.h"
#include "characters/CharacterSounds.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Direction = WorldManager::InteractionDirections;
}  // namespace

bool Tuftkin::DrinkFromCup() {
    if (characterInteraction != Pose::sit && characterInteraction != Pose::stand) return false;
    if (animationDriver) animationDriver->ShowAnimation(PoseName() + "_drink", false, 1);
    if (tuftkinSounds) tuftkinSounds->PlayRandom("drink_" + NameText());
    return true;
}

void Tuftkin::StopDrinking() {
    MovableObject* cup = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    if (animationDriver && cup) animationDriver->ShowAnimationWithObject(PoseName(), cup, false, 1);
}

float Tuftkin::GetAnimationLenght() const { return animationDriver ? animationDriver->GetAnimationLenght() : 0.0f; }

void Tuftkin::ChangeToolAnimation(const std::string& animationName, bool isWorking, bool isLooping) {
    if (animationDriver) animationDriver->ShowAnimation(animationName, isLooping, 1);
    isWorkingOnSoil = isWorking;
}

void Tuftkin::Dance(bool isMusicPlaying) {
    // The music stopping leaves alone whoever was not dancing: a character seated on the stage
    // stays seated when the music box starts silent.
    if (!isMusicPlaying && characterInteraction != Pose::dance) return;
    characterInteraction = isMusicPlaying ? Pose::dance : Pose::stand;
    if (animationDriver) animationDriver->Dancing(PoseName(), isMusicPlaying);
}

void Tuftkin::Bath(bool isShowering) {
    if (animationDriver) animationDriver->Bathing(isShowering, currentHotSpotInReach.Get());
}

void Tuftkin::RemoveFromMicrophone() {
    characterInteraction = Pose::stand;
    interactionDirection = Direction::front;
    MovableObject* held = isHoldingAnObject ? currentObjectBeingHeld.Get() : nullptr;
    if (animationDriver && held) animationDriver->ShowAnimationWithObject(PoseName(), held, true, 1);
    else if (animationDriver) animationDriver->ShowAnimation(PoseName(), true, 1);
    if (tuftkinSounds) tuftkinSounds->SingOnMicrophone(false);
}

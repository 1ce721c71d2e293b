/*
 * Builds clip names from a pose name, the held object's suffix and a variant number, and hands
 * them to the skeleton player. The object-aware form first settles the mask or book sound and then
 * passes through ShowAnimation, where the clip is set and its full name is remembered in
 * previousAnimationName. ShowIfChanged compares against that name first, so a preview repeated on
 * each drag event does not set the same clip again.
 */
#include "characters/CharacterAnimation.h"

#include "characters/CharacterSounds.h"
#include "characters/HeldObjectKind.h"
#include "characters/ClipNames.h"
#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "core/world/WorldManagerNames.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace {
using Interaction = WorldManager::ObjectInteractionTypes;

constexpr const char* kNoInteractionError = "Error with finding holded object interaction script";
}  // namespace

void CharacterAnimation::Awake() {
    skeletonPlayer = GetComponent<engine::SkeletonPlayer>();
    tuftkin = GetComponent<Tuftkin>();
    tuftkinSounds = GetComponent<CharacterSounds>();
}

// Null when the holding flag is off, even if the reference still points at an object, so callers
// can treat null as empty hands.
MovableObject* CharacterAnimation::HeldObject() const {
    return tuftkin && tuftkin->isHoldingAnObject ? tuftkin->currentObjectBeingHeld.Get() : nullptr;
}

void CharacterAnimation::ShowAnimation(const std::string& animationName, bool loop, int sameNameVariationCount) {
    std::string name = animationName;
    // A count of 3 draws from Range(1, 4), giving 1 to 3, so "jump_front" may become
    // "jump_front2". A count of 1 leaves the name bare.
    if (sameNameVariationCount > 1)
        name += std::to_string(object().engine().app().random().Range(1, sameNameVariationCount + 1));
    if (skeletonPlayer) skeletonPlayer->SetClip(name, loop);
    previousAnimationName = name;
}

std::string CharacterAnimation::GetAnimationNameWithObject(const std::string& animationName,
                                                           MovableObject* currentObjectBeingHeld) {
    if (!currentObjectBeingHeld) return "";
    const ObjectInteraction* interaction = InteractionOf(currentObjectBeingHeld);
    if (!interaction) {
        engine::Log::Error(kNoInteractionError);
        return "";
    }
    return animationName + HeldObjectSuffix(*interaction);
}

void CharacterAnimation::ShowAnimationWithObject(const std::string& animationName, MovableObject* currentObjectBeingHeld,
                                                 bool loop, int sameNameVariationCount) {
    const ObjectInteraction* interaction = InteractionOf(currentObjectBeingHeld);
    if (!interaction) {
        engine::Log::Error(kNoInteractionError);
        return;
    }
    if (tuftkinSounds && IsMask(currentObjectBeingHeld)) tuftkinSounds->HoldMask(sameNameVariationCount > 1);
    if (tuftkinSounds && interaction->type() == Interaction::read)
        tuftkinSounds->ReadABook(tuftkinSounds->BookEventName(*interaction), true);
    ShowAnimation(animationName + HeldObjectSuffix(*interaction), loop, sameNameVariationCount);
}

bool CharacterAnimation::ShowIfChanged(const std::string& animationName) {
    MovableObject* held = HeldObject();
    const std::string composed = held ? GetAnimationNameWithObject(animationName, held) : animationName;
    if (composed == previousAnimationName) return false;
    // The bare name is passed on, not the composed one, because ShowAnimationWithObject adds the
    // suffix itself and would otherwise append it twice.
    if (held) ShowAnimationWithObject(animationName, held, true, 1);
    else ShowAnimation(animationName, true, 1);
    return true;
}

std::string CharacterAnimation::GetAnimationName() const {
    return skeletonPlayer ? skeletonPlayer->clipName() : std::string();
}

float CharacterAnimation::GetAnimationLenght() const { return skeletonPlayer ? skeletonPlayer->clipDuration() : 0.0f; }

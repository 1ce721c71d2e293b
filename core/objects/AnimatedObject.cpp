/*
 * Switches between two animator states on taps, with isPlayingActive as the memory of which one
 * was started last. The sound is tied to this object's transform, so switching off fades only its
 * own sources. The flag changes before OnPlayingIdle or OnPlayingActive runs, so a subclass sees
 * the new state there.
 */
#include "core/objects/AnimatedObject.h"

#include "core/audio/AudioManager.h"
#include "platform/anim/Animator.h"

engine::FieldList<AnimatedObject> AnimatedObject::Fields() {
    return engine::FieldList<AnimatedObject>::Extending(StandingObject::Fields())
        .Add("idleAnimation", &AnimatedObject::idleAnimation)
        .Add("activeAnimation", &AnimatedObject::activeAnimation)
        .Add("soundEventName", &AnimatedObject::soundEventName)
        .Add("isLooping", &AnimatedObject::isLooping)
        .Add("loopCount", &AnimatedObject::loopCount);
}

void AnimatedObject::Start() {
    if (!thisAnimator) thisAnimator = GetComponent<engine::Animator>();
    if (thisAnimator) thisAnimator->Play(idleAnimation);
}

void AnimatedObject::OnTouchDownHandler() {
    if (isPlayingActive) {
        if (!soundEventName.empty()) AudioManager::FadeOutEventSound(soundEventName, transform());
        if (thisAnimator) thisAnimator->Play(idleAnimation);
        isPlayingActive = false;
        OnPlayingIdle();
        return;
    }
    if (thisAnimator) thisAnimator->Play(activeAnimation);
    isPlayingActive = true;
    if (!soundEventName.empty()) {
        // loopCount counts only with isLooping set; otherwise the sound event's own loop flag
        // decides.
        if (isLooping) AudioManager::PlaySound(soundEventName, true, loopCount, &transform());
        else AudioManager::PlaySound(soundEventName, &transform());
    }
    OnPlayingActive();
}

bool AnimatedObject::AnimatorIsPlaying() const {
    return thisAnimator && thisAnimator->currentStateLength() > thisAnimator->normalizedTime();
}

// Without an animator the first test fails, so the pointer is not used.
bool AnimatedObject::AnimatorIsPlaying(const std::string& stateName) const {
    return AnimatorIsPlaying() && thisAnimator->IsInState(stateName);
}

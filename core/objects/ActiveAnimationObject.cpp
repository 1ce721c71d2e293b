/*
 * Replaces the base class's toggle with a single run: animation and sound start together, and
 * isPlayingActive stays untouched.
 */
#include "core/objects/ActiveAnimationObject.h"

#include "core/audio/AudioManager.h"
#include "platform/anim/Animator.h"

void ActiveAnimationObject::OnTouchDownHandler() {
    if (AnimatorIsPlaying(activeAnimation)) return;
    if (thisAnimator) thisAnimator->Play(activeAnimation);
    if (!soundEventName.empty()) AudioManager::PlaySound(soundEventName, &transform());
}

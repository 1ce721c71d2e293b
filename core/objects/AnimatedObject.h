#pragma once
#include <string>

#include "core/objects/SwitchObject.h"

namespace engine {
class Animator;
}

// A fixture that toggles between an idle and an active animator state on each tap, with an
// optional sound for the active state (looped for a number of clip lengths when asked).
class AnimatedObject : public SwitchObject {
public:
    engine::Ref<engine::Animator> thisAnimator;
    // The animator states played, by name.
    std::string idleAnimation;
    std::string activeAnimation;
    std::string soundEventName;
    bool isLooping = false;
    int loopCount = 0;
    bool isPlayingActive = false;

    static engine::FieldList<AnimatedObject> Fields();

    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override {}
    virtual void OnPlayingIdle() {}
    virtual void OnPlayingActive() {}

    // Whether the current state's length in seconds is above its count of plays so far (its
    // normalized time): a state of 1 second plays for one play, one of 2 seconds for two, one
    // of half a second for half a play.
    bool AnimatorIsPlaying() const;
    // The same, and the current state has that name.
    bool AnimatorIsPlaying(const std::string& stateName) const;

protected:
    void Start() override;
};

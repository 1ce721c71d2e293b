#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/scene/Component.h"

namespace engine {

class SpriteRenderer;
class Image;

// Plays a controller's states as frames on the SpriteRenderer of its object, or on its interface
// Image when it has no sprite renderer. In its LateUpdate
// (so parameters set in this frame's Update count at once) it takes the first transition whose
// conditions hold (triggers it uses are consumed), advances the state's time, sends the events
// it passed, and shows the frame. Disabling it resets state and parameters unless
// keepAnimatorStateOnDisable is set.
class Animator : public Component {
public:
    AnimatorControllerPtr controller;
    float speed = 1;
    bool keepAnimatorStateOnDisable = false;

    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Starts a state by name at a point of its clip (0 to 1); an unknown name warns and changes nothing.
    void Play(const std::string& stateName, float normalizedTime = 0);
    const std::string& currentStateName() const;
    // Seconds of the current state's clip.
    float currentStateLength() const;
    // Cycles played of the current clip: 0.5 halfway through the first, 1.5 halfway through the
    // second; a clip that does not loop stops at 1.
    float normalizedTime() const;
    bool IsInState(const std::string& stateName) const { return currentStateName() == stateName; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void ResetToDefaults();
    void Enter(int state, float time);
    bool TakeTransition();
    bool Holds(const AnimatorController::Transition& t) const;
    void Advance(float dt);
    void SendEventsBetween(float from, float to, bool includeStart);
    void Send(const std::string& eventName);
    void ShowFrame();
    int Parameter(const std::string& name) const;
    const AnimatorController::State* state() const;

    SpriteRenderer* renderer_ = nullptr;
    Image* image_ = nullptr;
    std::vector<float> parameters_;
    int state_ = -1;
    float time_ = 0;
    // The first advance after entering a state also sends the events at its very start.
    bool justEntered_ = false;
    int entries_ = 0;  // counts state entries, so an event handler's Play is noticed
    std::set<std::string> unheardEvents_;
    mutable std::set<std::string> unknownParameters_;
};

}  // namespace engine

/*
 * Runs a controller's state machine for one object and writes the resulting sprite to its renderer
 * or image. Each LateUpdate takes at most one transition, then advances time and sends events,
 * then shows the frame, so a new state is visible in the frame it starts. Parameters of all types
 * are kept as floats, at the same indices as in the controller. States are started through Enter,
 * whose counter lets the event loop notice that a handler has switched state.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/AnimationEventReceiver.h"
#include "platform/app/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {
using Controller = AnimatorController;
// Guards against a huge frame time on a very short looping clip.
constexpr int kMostCyclesPerFrame = 64;
// currentStateName returns a reference, so the empty name has to outlive the call.
const std::string kNoState;
}  // namespace

void Animator::Awake() {
    renderer_ = GetComponent<SpriteRenderer>();
    if (!renderer_) image_ = GetComponent<Image>();
    ResetToDefaults();
}

// Shows a sprite at once instead of waiting for LateUpdate; after a reset on disable it is the
// default state's first frame.
void Animator::OnEnable() { ShowFrame(); }

void Animator::OnDisable() {
    if (!keepAnimatorStateOnDisable) ResetToDefaults();
}

void Animator::ResetToDefaults() {
    state_ = -1;
    parameters_.clear();
    if (!controller) return;
    for (const auto& p : controller->parameters) parameters_.push_back(p.defaultValue);
    Enter(controller->defaultState, 0);
}

const Controller::State* Animator::state() const {
    return controller && state_ >= 0 ? &controller->states[state_] : nullptr;
}

// The list is empty until ResetToDefaults has run with a controller, so earlier calls find
// nothing. A failed lookup warns once per name and gives -1, which setters ignore and getters read
// as false or 0.
int Animator::Parameter(const std::string& name) const {
    const int index = controller && !parameters_.empty() ? controller->FindParameter(name) : -1;
    if (index < 0 && unknownParameters_.insert(name).second)
        Log::Warning("Animator on " + object().Path() + " has no parameter \"" + name + "\"");
    return index;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (const int i = Parameter(name); i >= 0) parameters_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 && parameters_[i] != 0;
}
void Animator::SetFloat(const std::string& name, float value) {
    if (const int i = Parameter(name); i >= 0) parameters_[i] = value;
}
float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name);
    return i >= 0 ? parameters_[i] : 0.0f;
}
// The trigger stays at 1 until a transition that tests it is taken, or until it is reset.
void Animator::SetTrigger(const std::string& name) { SetBool(name, true); }
void Animator::ResetTrigger(const std::string& name) { SetBool(name, false); }

void Animator::Play(const std::string& stateName, float normalized) {
    const int index = controller ? controller->FindState(stateName) : -1;
    if (index < 0) {
        Log::Warning("Animator on " + object().Path() + " has no state \"" + stateName + "\"");
        return;
    }
    Enter(index, normalized * controller->states[index].length());
    ShowFrame();
}

const std::string& Animator::currentStateName() const { return state() ? state()->name : kNoState; }
float Animator::currentStateLength() const { return state() ? state()->length() : 0.0f; }

float Animator::normalizedTime() const {
    const float length = currentStateLength();
    if (length <= 0) return 0;
    // A looping state's time is not wrapped, so this ratio also counts the cycles played.
    return state()->loop ? time_ / length : std::min(time_ / length, 1.0f);
}

void Animator::Enter(int index, float time) {
    state_ = index;
    time_ = time;
    justEntered_ = true;
    ++entries_;
}

void Animator::LateUpdate() {
    if (!state()) return;
    TakeTransition();
    Advance(object().engine().clock().deltaTime() * speed);
    ShowFrame();
}

// On a looping state atEnd holds from the end of the first cycle onwards, not just at each end. A
// transition without conditions passes the second test at once.
bool Animator::Holds(const Controller::Transition& t) const {
    if (t.atEnd && normalizedTime() < 1) return false;
    return std::all_of(t.conditions.begin(), t.conditions.end(), [this](const Controller::Condition& c) {
        const float v = parameters_[c.parameter];
        switch (c.mode) {
            case Controller::ConditionMode::If: return v != 0;
            case Controller::ConditionMode::IfNot: return v == 0;
            case Controller::ConditionMode::Greater: return v > c.threshold;
            case Controller::ConditionMode::Less: return v < c.threshold;
            case Controller::ConditionMode::Equals: return v == c.threshold;
            case Controller::ConditionMode::NotEqual: return v != c.threshold;
        }
        return false;
    });
}

bool Animator::TakeTransition() {
    for (const Controller::Transition& t : controller->transitions) {
        // A transition from any state skips its own target; otherwise it would restart that state
        // each frame while its conditions hold. One that names the same state as from and to does
        // restart it.
        const bool from = t.from == state_ || (t.from == Controller::kAnyState && t.to != state_);
        if (!from || !Holds(t)) continue;
        for (const Controller::Condition& c : t.conditions)
            if (controller->parameters[c.parameter].type == Controller::ParameterType::Trigger) parameters_[c.parameter] = 0;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    const Controller::State& s = *state();
    const float from = time_;
    float to = time_ + std::max(dt, 0.0f);
    if (!s.loop) to = std::min(to, s.length());
    // The time is stored before events are sent, because a handler may call Play and its new time
    // must not be overwritten.
    time_ = to;
    const bool includeStart = justEntered_;
    justEntered_ = false;
    SendEventsBetween(from, to, includeStart);
}

void Animator::SendEventsBetween(float from, float to, bool includeStart) {
    const Controller::State& s = *state();
    const float length = s.length();
    if (length <= 0 || s.events.empty()) return;
    const int entries = entries_;
    // A looping clip of 1 second going from 0.9 to 1.1 covers cycles 0 and 1, so an atEnd event of
    // the first and a frame 0 event of the second, both at 1.0, are sent in that order.
    const int first = s.loop ? static_cast<int>(std::floor(from / length)) : 0;
    const int last = s.loop ? std::min(static_cast<int>(std::floor(to / length)), first + kMostCyclesPerFrame) : 0;
    for (int cycle = first; cycle <= last; ++cycle)
        for (const Controller::Event& e : s.events) {
            const float at = cycle * length + s.EventTime(e);
            // The start of the range is left out and its end included, so an event exactly between
            // two updates is sent once. The first advance after an entry has no earlier update to
            // cover its start.
            const bool after = at > from || (includeStart && at == from);
            if (!after || at > to) continue;
            Send(e.name);
            // A handler that changed the state ends this state's events.
            if (entries_ != entries) return;
        }
}

void Animator::Send(const std::string& eventName) {
    bool heard = false;
    const auto& components = object().components();
    // The call stands before the || so that later receivers are still asked after one has
    // answered.
    for (std::size_t i = 0; i < components.size(); ++i)
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(components[i].get()))
            heard = receiver->ReceiveAnimationEvent(eventName) || heard;
    if (!heard && unheardEvents_.insert(eventName).second)
        Log::Warning("Animation event \"" + eventName + "\" on " + object().Path() + " has no receiver");
}

void Animator::ShowFrame() {
    const Controller::State* s = state();
    if ((!renderer_ && !image_) || !s || s->frames.empty()) return;
    const auto count = static_cast<int>(s->frames.size());
    // The small addition makes up for float rounding: 0.25 seconds at 12 frames per second may
    // come out just below 3 and would show frame 2.
    const int frame = static_cast<int>(std::floor(time_ * s->frameRate + 1e-4f));
    // With 12 frames, number 13 wraps to 1 in a loop. A clip that does not loop ends at number 12,
    // one past the last index, and so is held at 11.
    const SpritePtr& shown = s->frames[s->loop ? frame % count : std::min(frame, count - 1)];
    if (renderer_) renderer_->sprite = shown;
    else image_->sprite = shown;
}

}  // namespace engine

/*
 * Moves the parent of the fish along local x every frame and reverses it at either end of a
 * stretch. Passing an end sets the new direction at once and starts a turn, which slows the
 * swimming until the animator's end event clears it.
 */
#include "core/objects/Fish.h"

#include "platform/anim/Animator.h"
#include "platform/scene/Transform.h"
#include "platform/time/Time.h"

namespace {
constexpr float kTurningSlowdown = 0.25f;
}  // namespace

Fish::Fish() {
    OnAnimationEvent("onTurnAnimationEnd", [this] { turning = false; });
    // Heard so the animator does not warn; the fish does nothing on them.
    for (const char* quiet : {"onSwim", "onDie", "onCaught"}) OnAnimationEvent(quiet, [] {});
}

engine::FieldList<Fish> Fish::Fields() {
    return engine::FieldList<Fish>()
        .Add("speed", &Fish::speed)
        .Add("direction", &Fish::direction)
        .Add("maxLeftX", &Fish::maxLeftX)
        .Add("maxRightX", &Fish::maxRightX)
        .Add("updating", &Fish::updating);
}

void Fish::Awake() { animator_ = GetComponent<engine::Animator>(); }

void Fish::Update() {
    engine::Transform* parent = transform().parent();
    if (!updating || !parent) return;
    const float step = direction * speed * engine::Time::deltaTime() * (turning ? kTurningSlowdown : 1.0f);
    engine::Vector3 at = parent->localPosition();
    at.x += step;
    parent->SetLocalPosition(at);
    // The ends are not tested during a turn. The slowed fish can still be past maxRightX for
    // several frames, and each of them would start the same turn again.
    if (turning) return;
    if (at.x < maxLeftX) StartTurn(1);
    else if (at.x > maxRightX) StartTurn(-1);
}

void Fish::StartTurn(int newDirection) {
    turning = true;
    direction = newDirection;
    if (!animator_) return;
    animator_->SetBool("TurnRight", newDirection > 0);
    animator_->SetBool("TurnLeft", newDirection < 0);
}

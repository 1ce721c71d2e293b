// Between touches: falling onto the ground, sinking in water and coming back from below the
// screen, once a frame for every enabled draggable object.
#include <algorithm>
#include <limits>

#include "core/objects/DraggableObject.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace {
// The camera stays at height 0, so the bottom of the screen is its half-height below.
float ScreenBottom() {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? -camera->orthographicSize : -std::numeric_limits<float>::infinity();
}

void Move(engine::Transform& transform, engine::Vector3 by) { transform.SetPosition(transform.position() + by); }
}  // namespace

void DraggableObject::Update() {
    if (IsAttached()) return;
    if (isBeingDragged) hasReachedBottom = false;
    // A finger holding the object keeps it under the finger.
    if (isTouched) return;
    const float frameTime = engine::Time::deltaTime();
    if (!standingPoints.empty() && standingPoints.front()) {
        const float screenBottom = ScreenBottom();
        const bool sinks = !IsCharacter() && isObjectInWater;
        if (sinks ? SinkBelowScreen(frameTime, screenBottom) : ComeBackFromBelow(frameTime, screenBottom)) return;
    }
    if (!isStandingOnGround) Fall(frameTime);
    else if (!IsCharacter() && !isFloatingOnWater && isObjectInWater && !hasReachedBottom) Sink(frameTime);
}

bool DraggableObject::SinkBelowScreen(float frameTime, float screenBottom) {
    if (hasReachedBottom) return true;
    if (standingPoints.front()->position().y + waterFallVector.y * frameTime >= screenBottom) return false;
    isFallingInWater = false;
    hasReachedBottom = true;
    Move(transform(), waterFallVector * (-3 * frameTime));
    SetSortingLayerName("Lake");
    engine::Log::Editor("Object " + name() + " fell trough water, bring it back");
    return true;
}

bool DraggableObject::ComeBackFromBelow(float frameTime, float screenBottom) {
    if (isStandingOnGround) return true;
    if (standingPoints.front()->position().y >= screenBottom) return false;
    Move(transform(), fallVector * -frameTime);
    if (!IsCharacter() && IsInFrontOfTuftkin()) hasFallTroughGround = true;
    isStandingOnGround = HasHitGround();
    engine::Log::Editor("Object " + name() + " fell trough ground, bring it back");
    return true;
}

void DraggableObject::Fall(float frameTime) {
    isAboveGround = true;
    for (int step = 0; step < fallingCoeficient; ++step) {
        fallingTime += frameTime;
        Move(transform(), fallVector * (frameTime * fallingTime / static_cast<float>(fallingCoeficient)));
        // Over a character the object falls on past it, unless it came back from below.
        if (!IsCharacter() && !hasFallTroughGround && IsInFrontOfTuftkin()) continue;
        isStandingOnGround = HasHitGround();
        if (!isStandingOnGround) continue;
        if (!IsCharacter()) hasFallTroughGround = false;
        isAboveGround = false;
        fallingTime = 0;
        return;
    }
}

void DraggableObject::Sink(float frameTime) {
    if (!isFallingInWater) {
        currentWaterFall = 0;
        isFallingInWater = true;
    }
    if (currentWaterFall > waterFallAmount) {
        // The last step stops exactly at the sinking depth.
        const float next = std::max(currentWaterFall + waterFallVector.y * frameTime, waterFallAmount);
        Move(transform(), {0, next - currentWaterFall, 0});
        currentWaterFall = next;
        return;
    }
    isFallingInWater = false;
    hasReachedBottom = true;
    SetSortingLayerName("Lake");
}

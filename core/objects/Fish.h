#pragma once
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Animator;
}

// A small fish that swims to and fro: it moves its parent along local x, and turns (slower,
// through its animator) when the parent passes either end of its stretch.
class Fish : public engine::Component, public engine::AnimationEventReceiver {
public:
    float speed = 1;
    int direction = -1;
    float maxLeftX = 16;
    float maxRightX = 20;
    bool turning = false;
    // The fish moves only when set.
    bool updating = false;

    Fish();
    static engine::FieldList<Fish> Fields();

protected:
    void Awake() override;
    void Update() override;

private:
    void StartTurn(int newDirection);

    engine::Ref<engine::Animator> animator_;
};

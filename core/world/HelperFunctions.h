#pragma once
#include "platform/math/Vector.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Light2D;
}

// Small tweens the houses and the day/night manager share.
class HelperFunctions {
public:
    HelperFunctions() = delete;

    // Drives the light's colour from its current value to the end colour; the light is the
    // tween's target, so every tween of one light ends together.
    static engine::TweenHandle TweenLightColor(engine::Light2D& target, engine::Color endColor, float duration);
};

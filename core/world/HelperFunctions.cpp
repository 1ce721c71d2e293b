/*
 * Starts a light's colour tween and returns the handle House stops it through.
 */
#include "core/world/HelperFunctions.h"

#include "platform/tween/Tweens.h"

engine::TweenHandle HelperFunctions::TweenLightColor(engine::Light2D& target, engine::Color endColor, float duration) {
    return engine::Tweens::Colour(target, endColor, duration);
}

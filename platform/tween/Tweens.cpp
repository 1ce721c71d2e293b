/*
 * Builds tweens for transforms, tinted components and plain floats. Each function reads the start
 * value when it is called, captures it with the end value in a lambda and hands that to the
 * current Tweener, which calls it with the eased progress. The component lambdas hold their target
 * by reference; the same target goes to Start, so the tweener can stop calling once it is
 * destroyed. Ends given as an offset are fixed at the call, so two overlapping moves by an offset
 * do not add up.
 */
#include "platform/tween/Tweens.h"

#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"

namespace engine {
namespace {

// Exact at both ends, so a finished tween lands on its end value.
float Lerp(float a, float b, float t) { return a * (1 - t) + b * t; }
Vector3 Lerp(Vector3 a, Vector3 b, float t) { return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)}; }
Color Lerp(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)}; }

// Returns a reference into v, so assigning to the result changes that one component in place.
float& AxisOf(Vector3& v, Tweens::Axis axis) {
    switch (axis) {
        case Tweens::Axis::X: return v.x;
        case Tweens::Axis::Y: return v.y;
        case Tweens::Axis::Z: return v.z;
    }
    return v.x;
}

Vector3 PositionIn(const Transform& t, Tweens::Space space) {
    return space == Tweens::Space::World ? t.position() : t.localPosition();
}

void SetPositionIn(Transform& t, Tweens::Space space, Vector3 p) {
    if (space == Tweens::Space::World)
        t.SetPosition(p);
    else
        t.SetLocalPosition(p);
}

TweenHandle MoveBetween(Transform& t, Vector3 from, Vector3 to, float seconds, Tweens::Space space) {
    // Writes all three components on each call, so a single-axis tween on the same transform is
    // overwritten if it runs earlier in the frame.
    return Tweener::Current().Start(&t, seconds, [&t, from, to, space](float p) { SetPositionIn(t, space, Lerp(from, to, p)); });
}

TweenHandle MoveAxisBetween(Transform& t, Tweens::Axis axis, float from, float to, float seconds, Tweens::Space space) {
    return Tweener::Current().Start(&t, seconds, [&t, axis, from, to, space](float p) {
        // The position is read afresh on each call, not captured, which keeps whatever other
        // tweens or game code wrote to the other two axes.
        Vector3 now = PositionIn(t, space);
        AxisOf(now, axis) = Lerp(from, to, p);
        SetPositionIn(t, space, now);
    });
}

// Anything with a `color` member: sprites, images, lights.
template <class Tinted>
TweenHandle TintTo(Tinted& target, Color to, float seconds) {
    // A copy, since the lambda overwrites target.color and the start has to stay fixed.
    const Color from = target.color;
    return Tweener::Current().Start(&target, seconds, [&target, from, to](float p) { target.color = Lerp(from, to, p); });
}

template <class Tinted>
TweenHandle AlphaTo(Tinted& target, float to, float seconds) {
    const float from = target.color.a;
    // Writes alpha alone, so other code may set r, g and b during a fade. A TintTo on the same
    // target writes alpha too and would compete with it.
    return Tweener::Current().Start(&target, seconds, [&target, from, to](float p) { target.color.a = Lerp(from, to, p); });
}

}  // namespace

TweenHandle Tweens::Move(Transform& t, Vector3 to, float seconds, Space space) {
    return MoveBetween(t, PositionIn(t, space), to, seconds, space);
}

TweenHandle Tweens::MoveBy(Transform& t, Vector3 offset, float seconds, Space space) {
    const Vector3 from = PositionIn(t, space);
    return MoveBetween(t, from, from + offset, seconds, space);
}

TweenHandle Tweens::MoveAxis(Transform& t, Axis axis, float to, float seconds, Space space) {
    Vector3 now = PositionIn(t, space);
    return MoveAxisBetween(t, axis, AxisOf(now, axis), to, seconds, space);
}

TweenHandle Tweens::MoveAxisBy(Transform& t, Axis axis, float offset, float seconds, Space space) {
    Vector3 now = PositionIn(t, space);
    const float from = AxisOf(now, axis);
    // A start of 2 with an offset of 3 ends at 5, even if something else moves the axis during the
    // tween.
    return MoveAxisBetween(t, axis, from, from + offset, seconds, space);
}

TweenHandle Tweens::Rotate(Transform& t, float toDegrees, float seconds, Space space) {
    const bool world = space == Space::World;
    const float from = world ? t.rotation() : t.localRotation();
    return Tweener::Current().Start(&t, seconds, [&t, from, toDegrees, world](float p) {
        // Plain degrees without wrapping: going from 350 to 10 passes through 180 instead of
        // crossing 360.
        const float angle = Lerp(from, toDegrees, p);
        world ? t.SetRotation(angle) : t.SetLocalRotation(angle);
    });
}

TweenHandle Tweens::Scale(Transform& t, Vector3 to, float seconds) {
    const Vector3 from = t.localScale();
    return Tweener::Current().Start(&t, seconds, [&t, from, to](float p) { t.SetLocalScale(Lerp(from, to, p)); });
}

TweenHandle Tweens::Fade(SpriteRenderer& renderer, float toAlpha, float seconds) { return AlphaTo(renderer, toAlpha, seconds); }
TweenHandle Tweens::Colour(SpriteRenderer& renderer, Color to, float seconds) { return TintTo(renderer, to, seconds); }
TweenHandle Tweens::Fade(Image& image, float toAlpha, float seconds) { return AlphaTo(image, toAlpha, seconds); }
TweenHandle Tweens::Colour(Image& image, Color to, float seconds) { return TintTo(image, to, seconds); }
TweenHandle Tweens::Colour(Light2D& light, Color to, float seconds) { return TintTo(light, to, seconds); }

TweenHandle Tweens::Value(const Tracked* owner, const std::function<float()>& get, std::function<void(float)> set,
                          float to, float seconds) {
    const float from = get();
    // `set` moves into the tween and lives as long as it does. With no owner there is no target to
    // end the calls early, so whatever `set` refers to has to last until the tween ends or is
    // killed.
    return Tweener::Current().Start(owner, seconds, [set = std::move(set), from, to](float p) { set(Lerp(from, to, p)); });
}

}  // namespace engine

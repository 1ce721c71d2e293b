#pragma once
#include <functional>

#include "platform/math/Vector.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

class Transform;
class SpriteRenderer;
class Light2D;
class Image;
class Tracked;

// Value tweens on the engine's tweener. Each starts from the value it finds now and goes to (or
// by) the given end over `seconds`; every tween is registered on its target, so
// Tweener::KillTweensOf(target) ends them all.
struct Tweens {
    enum class Space { World, Local };
    enum class Axis { X, Y, Z };

    static TweenHandle Move(Transform& t, Vector3 to, float seconds, Space space = Space::World);
    static TweenHandle MoveBy(Transform& t, Vector3 offset, float seconds, Space space = Space::World);
    // One axis only, so other tweens may drive the other axes at the same time.
    static TweenHandle MoveAxis(Transform& t, Axis axis, float to, float seconds, Space space = Space::World);
    static TweenHandle MoveAxisBy(Transform& t, Axis axis, float offset, float seconds, Space space = Space::World);
    // Degrees about z.
    static TweenHandle Rotate(Transform& t, float toDegrees, float seconds, Space space = Space::World);
    static TweenHandle Scale(Transform& t, Vector3 to, float seconds);
    static TweenHandle Fade(SpriteRenderer& renderer, float toAlpha, float seconds);
    static TweenHandle Colour(SpriteRenderer& renderer, Color to, float seconds);
    static TweenHandle Fade(Image& image, float toAlpha, float seconds);
    static TweenHandle Colour(Image& image, Color to, float seconds);
    static TweenHandle Colour(Light2D& light, Color to, float seconds);
    // Any float: read once at the start, then written every frame. `owner` may be none.
    static TweenHandle Value(const Tracked* owner, const std::function<float()>& get, std::function<void(float)> set,
                             float to, float seconds);
};

}  // namespace engine

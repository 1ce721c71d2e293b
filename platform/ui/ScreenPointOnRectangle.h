#pragma once
#include <optional>

#include "platform/math/Vector.h"

namespace engine {

class Camera;
class RectTransform;

// The world point on the plane of a world canvas's rectangle that the camera shows at this screen
// point (the plane's z). None without a camera, or for a rectangle that is not on a world canvas
// (a screen canvas has no place in the world).
std::optional<Vector3> ScreenPointToWorldPointInRectangle(const RectTransform& rectangle, Vector2 screenPoint,
                                                          const Camera* camera);

}  // namespace engine

#pragma once
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// The light that falls on one sorting layer, in screen pixels: a constant part (global lights)
// and point lights that are full within the inner radius and fade linearly to nothing at the
// outer one. An unlit field leaves colours as they are.
struct LightField {
    struct Point {
        Vector2 center;
        float inner = 0, outer = 1;
        Color color;  // colour times intensity
    };
    bool lit = false;
    Color ambient{0, 0, 0, 1};
    std::vector<Point> points;

    // Only the point lights whose reach meets the rectangle.
    LightField Within(Vector2 min, Vector2 max) const;
    Color At(Vector2 screen) const;
};

}  // namespace engine

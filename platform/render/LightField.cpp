#include "platform/render/LightField.h"

#include <algorithm>

namespace engine {

LightField LightField::Within(Vector2 min, Vector2 max) const {
    LightField near{lit, ambient, {}};
    for (const Point& p : points)
        if (p.center.x + p.outer >= min.x && p.center.x - p.outer <= max.x && p.center.y + p.outer >= min.y &&
            p.center.y - p.outer <= max.y)
            near.points.push_back(p);
    return near;
}

Color LightField::At(Vector2 screen) const {
    if (!lit) return {1, 1, 1, 1};
    Color sum = ambient;
    for (const Point& p : points) {
        const float dx = screen.x - p.center.x, dy = screen.y - p.center.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 >= p.outer * p.outer) continue;
        const float d = std::sqrt(d2);
        const float fade = d <= p.inner ? 1.0f : 1.0f - (d - p.inner) / std::max(p.outer - p.inner, 1e-6f);
        sum.r += p.color.r * fade;
        sum.g += p.color.g * fade;
        sum.b += p.color.b * fade;
    }
    return sum;
}

}  // namespace engine

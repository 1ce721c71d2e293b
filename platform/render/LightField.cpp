#include "platform/render/LightField.h"

#include <algorithm>
#include <cmath>

namespace engine {

LightField LightField::Within(Vector2 min, Vector2 max) const {
    LightField near{lit, ambient, {}};
    for (const Point& p : points)
        if (p.center.x + p.outer >= min.x && p.center.x - p.outer <= max.x && p.center.y + p.outer >= min.y &&
            p.center.y - p.outer <= max.y)
            near.points.push_back(p);
    return near;
}

void LightField::AlongRow(float y, Row& row) const {
    row.ambient_ = ambient;
    row.reaches_.clear();
    for (const Point& p : points) {
        const float dy = y - p.center.y;
        // A light further above or below than its reach lights nothing of the row.
        if (dy * dy >= p.outer * p.outer) continue;
        row.reaches_.push_back({p.center.x, dy * dy, p.inner, p.outer * p.outer, std::max(p.outer - p.inner, 1e-6f), p.color});
    }
}

void LightField::Row::AddAt(float x0, float dx, int count, float* r, float* g, float* b) const {
    for (const Reach& p : reaches_) {
        // Full within the inner radius, fading linearly to nothing at the outer one. One loop
        // without branches, so it runs several points at once; beyond the reach it adds 0.
        for (int i = 0; i < count; ++i) {
            const float x = x0 + dx * static_cast<float>(i) - p.centerX;
            const float d2 = x * x + p.dy2;
            const float d = std::sqrt(d2);
            const float fade = d2 >= p.outer2 ? 0.0f : d <= p.inner ? 1.0f : 1.0f - (d - p.inner) / p.fadeLength;
            r[i] += p.color.r * fade;
            g[i] += p.color.g * fade;
            b[i] += p.color.b * fade;
        }
    }
}

}  // namespace engine

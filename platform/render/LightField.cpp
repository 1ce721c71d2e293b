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
    row.lit_ = lit;
    row.ambient_ = ambient;
    row.reaches_.clear();
    for (const Point& p : points) {
        const float dy = y - p.center.y;
        // A light further above or below than its reach lights nothing of the row.
        if (dy * dy >= p.outer * p.outer) continue;
        row.reaches_.push_back({p.center.x, dy * dy, p.outer, 1 / std::max(p.outer - p.inner, 1e-6f), p.color});
    }
}

void LightField::Row::AddAt(float x0, float dx, int count, float* r, float* g, float* b) const {
    for (const Reach& p : reaches_) {
        // Full within the inner radius, nothing from the outer one on, linear between: one loop
        // without branches, so it runs several points at once.
        for (int i = 0; i < count; ++i) {
            const float x = x0 + dx * static_cast<float>(i) - p.centerX;
            const float fade = std::clamp((p.outer - std::sqrt(x * x + p.dy2)) * p.fadePerPixel, 0.0f, 1.0f);
            r[i] += p.color.r * fade;
            g[i] += p.color.g * fade;
            b[i] += p.color.b * fade;
        }
    }
}

Color LightField::At(Vector2 screen) const {
    if (!lit) return {1, 1, 1, 1};
    Row row;
    AlongRow(screen.y, row);
    Color sum = ambient;
    row.AddAt(screen.x, 0, 1, &sum.r, &sum.g, &sum.b);
    return sum;
}

}  // namespace engine

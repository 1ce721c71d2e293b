#include "platform/render/LightField.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/FourLanes.h"
#include "platform/render/WholeNumbers.h"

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
        // Along the row it reaches half a chord either side of its centre. The room added is far
        // more than the rounding of the distances worked out within, for lights of any size.
        const float halfChord = std::sqrt(std::max(0.0f, p.outer * p.outer - dy * dy));
        const float room = 1 + (p.outer + std::abs(p.center.x)) * 1e-3f;
        const float minX = p.center.x - halfChord - room, maxX = p.center.x + halfChord + room;
        row.reachMin_ = row.reaches_.empty() ? minX : std::min(row.reachMin_, minX);
        row.reachMax_ = row.reaches_.empty() ? maxX : std::max(row.reachMax_, maxX);
        row.reaches_.push_back({p.center.x, dy * dy, p.inner, p.outer * p.outer, std::max(p.outer - p.inner, 1e-6f), minX, maxX,
                                p.color});
    }
}

namespace {
// The places i of x0 + dx * i, 0 <= i < count, that may lie within [minX, maxX]: [first, last).
void PlacesWithin(float minX, float maxX, float x0, float dx, int count, int& first, int& last) {
    first = std::clamp(CeilToInt((minX - x0) / dx), 0, count);
    last = std::clamp(FloorToInt((maxX - x0) / dx) + 1, first, count);
}
// Adds the first n lanes to the numbers from `to` on.
void AddLanes(float* to, lanes::Floats add, int n) {
    if (n < 4) {
        for (int lane = 0; lane < n; ++lane) to[lane] += add[lane];
        return;
    }
    lanes::Floats sum;
    std::memcpy(&sum, to, sizeof sum);
    sum += add;
    std::memcpy(to, &sum, sizeof sum);
}
}  // namespace

void LightField::Row::AddAt(float x0, float dx, int count, float* r, float* g, float* b) const {
    using lanes::Broadcast, lanes::Floats;
    const Floats places{0, 1, 2, 3};
    for (const Reach& p : reaches_) {
        int first = 0, last = 0;
        PlacesWithin(p.minX, p.maxX, x0, dx, count, first, last);
        // Full within the inner radius, fading linearly to nothing at the outer one; four places at once.
        for (int i = first; i < last; i += 4) {
            const Floats x = Broadcast(x0) + Broadcast(dx) * (Broadcast(static_cast<float>(i)) + places) - p.centerX;
            const Floats d2 = x * x + p.dy2;
            const Floats d = lanes::SquareRoot(d2);
            const Floats fading = 1.0f - (d - p.inner) / p.fadeLength;
            const Floats fade = d2 >= p.outer2 ? Broadcast(0) : d <= p.inner ? Broadcast(1) : fading;
            const int n = std::min(4, last - i);
            AddLanes(r + i, p.color.r * fade, n), AddLanes(g + i, p.color.g * fade, n), AddLanes(b + i, p.color.b * fade, n);
        }
    }
}

}  // namespace engine

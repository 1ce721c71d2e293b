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

void LightField::Row::Reset(const LightField& field) {
    ambient_ = field.ambient;
    sources_.clear();
    reaches_.clear();
    for (const Point& p : field.points) {
        // The room added to a light's reach is far more than the rounding of the distances
        // worked out within, for lights of any size.
        const float room = 1 + (p.outer + std::abs(p.center.x)) * 1e-3f;
        sources_.push_back({p.center, p.inner, p.outer * p.outer, std::max(p.outer - p.inner, 1e-6f), room, p.color});
    }
}

void LightField::Row::Start(float y) {
    reaches_.clear();
    for (const Source& p : sources_) {
        const float dy = y - p.center.y, dy2 = dy * dy;
        // A light further above or below than its reach lights nothing of the row.
        if (dy2 >= p.outer2) continue;
        // Along the row it reaches half a chord either side of its centre.
        const float halfChord = std::sqrt(p.outer2 - dy2);
        const float minX = p.center.x - halfChord - p.room, maxX = p.center.x + halfChord + p.room;
        reachMin_ = reaches_.empty() ? minX : std::min(reachMin_, minX);
        reachMax_ = reaches_.empty() ? maxX : std::max(reachMax_, maxX);
        reaches_.push_back({p.center.x, dy2, p.inner, p.outer2, p.fadeLength, minX, maxX, p.color});
    }
}

void LightField::Row::AddAt(int firstCell, int cellWidth, int count, float* r, float* g, float* b) const {
    using lanes::Broadcast, lanes::Floats;
    // Places are whole numbers and a half, exact in float however they are summed.
    const float width = static_cast<float>(cellWidth), x0 = static_cast<float>(firstCell * cellWidth) + 0.5f;
    // The cells a light reaches need not be found exactly: the reach has room for rounding.
    const float cellsPerPixel = 1 / width;
    const Floats step = Broadcast(4 * width);
    const auto add = [](float* to, Floats more) {
        Floats sum;
        std::memcpy(&sum, to, sizeof sum);
        sum += more;
        std::memcpy(to, &sum, sizeof sum);
    };
    for (const Reach& p : reaches_) {
        const int first = std::clamp(CeilToInt((p.minX - x0) * cellsPerPixel), 0, count);
        const int last = std::clamp(FloorToInt((p.maxX - x0) * cellsPerPixel) + 1, first, count);
        // Held apart from the arrays written, so they stay in registers.
        const Floats centerX = Broadcast(p.centerX), dy2 = Broadcast(p.dy2), inner = Broadcast(p.inner);
        const Floats outer2 = Broadcast(p.outer2), fadeLength = Broadcast(p.fadeLength);
        const Floats red = Broadcast(p.color.r), green = Broadcast(p.color.g), blue = Broadcast(p.color.b);
        // Full within the inner radius, fading linearly to nothing at the outer one; four places at once.
        Floats place = Broadcast(x0) + width * (Broadcast(static_cast<float>(first)) + Floats{0, 1, 2, 3});
        // Places past `last` are beyond the reach and add exactly 0.
        for (int i = first; i < last; i += 4, place += step) {
            const Floats x = place - centerX;
            const Floats d2 = x * x + dy2;
            const Floats d = lanes::SquareRoot(d2);
            const Floats fading = 1.0f - (d - inner) / fadeLength;
            const Floats fade = d2 >= outer2 ? Broadcast(0) : d <= inner ? Broadcast(1) : fading;
            add(r + i, red * fade), add(g + i, green * fade), add(b + i, blue * fade);
        }
    }
}

}  // namespace engine

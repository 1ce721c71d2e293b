#include "platform/render/QuadDrawing.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Light changes slowly across a picture: it is worked out every few pixels along a row and
// blended in between.
constexpr int kLightStep = 4;

struct PixelSpan {
    int minX, minY, maxX, maxY;
    bool empty() const { return minX >= maxX || minY >= maxY; }
};

PixelSpan Covered(const FrameBuffer& target, const TexturedQuad& q, const DrawClip& clip) {
    const Vector2 c[] = {q.origin, q.origin + q.across * q.uMax, q.origin + q.up, q.origin + q.across * q.uMax + q.up};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {std::max({0, clip.minX, static_cast<int>(std::floor(x0))}),
            std::max({0, clip.minY, static_cast<int>(std::floor(y0))}),
            std::min({target.width, clip.maxX, static_cast<int>(std::ceil(x1))}),
            std::min({target.height, clip.maxY, static_cast<int>(std::ceil(y1))})};
}

// Narrows [first, last) to the pixels x where lo <= slope * x + offset < hi.
void KeepWhere(float slope, float offset, float lo, float hi, int& first, int& last) {
    if (slope == 0) {
        if (offset < lo || offset >= hi) last = first;
        return;
    }
    float a = (lo - offset) / slope, b = (hi - offset) / slope;
    if (slope < 0) std::swap(a, b);
    first = std::max(first, static_cast<int>(std::ceil(a)));
    last = std::min(last, static_cast<int>(std::ceil(b)));
}

inline void Blend(std::uint8_t* px, float r, float g, float b, float a) {
    if (a >= 1) {
        px[0] = static_cast<std::uint8_t>(std::min(255.0f, r * 255 + 0.5f));
        px[1] = static_cast<std::uint8_t>(std::min(255.0f, g * 255 + 0.5f));
        px[2] = static_cast<std::uint8_t>(std::min(255.0f, b * 255 + 0.5f));
        px[3] = 255;
        return;
    }
    const float keep = 1 - a;
    px[0] = static_cast<std::uint8_t>(std::min(255.0f, r * a * 255 + px[0] * keep + 0.5f));
    px[1] = static_cast<std::uint8_t>(std::min(255.0f, g * a * 255 + px[1] * keep + 0.5f));
    px[2] = static_cast<std::uint8_t>(std::min(255.0f, b * a * 255 + px[2] * keep + 0.5f));
    px[3] = static_cast<std::uint8_t>(std::min(255.0f, a * 255 + px[3] * keep + 0.5f));
}

// The light along a row, sampled every kLightStep pixels and blended linearly in between.
class RowLight {
public:
    RowLight(const LightField& field, float y) : field_(field), y_(y) {}
    Color At(int x) {
        if (field_.points.empty()) return field_.At({0, 0});
        const int cell = x - ((x % kLightStep) + kLightStep) % kLightStep;
        if (cell != cell_) {
            cell_ = cell;
            from_ = field_.At({cell + 0.5f, y_});
            to_ = field_.At({cell + kLightStep + 0.5f, y_});
        }
        const float t = static_cast<float>(x - cell) / kLightStep;
        return {from_.r + (to_.r - from_.r) * t, from_.g + (to_.g - from_.g) * t, from_.b + (to_.b - from_.b) * t, 1};
    }

private:
    const LightField& field_;
    float y_;
    int cell_ = -1 << 30;
    Color from_, to_;
};
}  // namespace

void DrawQuad(FrameBuffer& target, const TexturedQuad& q, const LightField& light, const DrawClip& clip) {
    const float det = q.across.x * q.up.y - q.across.y * q.up.x;
    if (std::abs(det) < 1e-9f || q.tint.a <= 0) return;
    // A released texture (a video's, between plays) has no pixels to show.
    if (q.texture && (q.texture->width <= 0 || q.texture->height <= 0)) return;
    const PixelSpan span = Covered(target, q, clip);
    if (span.empty()) return;
    // Inverse of [across up]: a screen offset to (u, v), fractions of the picture.
    const float ux = q.up.y / det, uy = -q.up.x / det, vx = -q.across.y / det, vy = q.across.x / det;
    const LightField near = light.Within({static_cast<float>(span.minX), static_cast<float>(span.minY)},
                                         {static_cast<float>(span.maxX), static_cast<float>(span.maxY)});
    const Texture* tex = q.texture;
    const float texW = tex ? static_cast<float>(tex->width) : 1, texH = tex ? static_cast<float>(tex->height) : 1;
    const float inv255 = 1.0f / 255;
    for (int y = span.minY; y < span.maxY; ++y) {
        const float dy = y + 0.5f - q.origin.y;
        // u and v at pixel x are slope * x + offset.
        const float uOffset = (0.5f - q.origin.x) * ux + dy * uy, vOffset = (0.5f - q.origin.x) * vx + dy * vy;
        int first = span.minX, last = span.maxX;
        KeepWhere(ux, uOffset, 0, q.uMax, first, last);
        KeepWhere(vx, vOffset, 0, 1, first, last);
        if (first >= last) continue;
        std::uint8_t* px = target.Row(y) + first * 4;
        float texX = (first * ux + uOffset) * texW, texY = (1 - (first * vx + vOffset)) * texH;
        const float stepX = ux * texW, stepY = -vx * texH;
        RowLight rowLight(near, y + 0.5f);
        for (int x = first; x < last; ++x, px += 4, texX += stepX, texY += stepY) {
            float r = q.tint.r, g = q.tint.g, b = q.tint.b, a = q.tint.a;
            if (tex) {
                const int tx = std::clamp(static_cast<int>(texX), 0, tex->width - 1);
                const int ty = std::clamp(static_cast<int>(texY), 0, tex->height - 1);
                const std::uint8_t* t = &tex->rgba[(static_cast<std::size_t>(ty) * tex->width + tx) * 4];
                if (t[3] == 0) continue;
                r *= t[0] * inv255, g *= t[1] * inv255, b *= t[2] * inv255, a *= t[3] * inv255;
            }
            if (near.lit) {
                const Color l = rowLight.At(x);
                r *= l.r, g *= l.g, b *= l.b;
            }
            Blend(px, r, g, b, a);
        }
    }
}

}  // namespace engine

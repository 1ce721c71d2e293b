#include "platform/render/QuadDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/render/SpanBlending.h"

namespace engine {
namespace {
// Texels sampled for a row that does not walk its texture one texel a pixel are gathered this many
// at a time.
constexpr int kGather = 256;

// The smallest whole number not below v, kept within a frame's reach (a nearly flat edge can put v
// anywhere) so the conversion is defined; without the library call SSE2 has no instruction for.
int CeilToInt(float v) {
    v = std::clamp(v, -1e9f, 1e9f);
    const int cut = static_cast<int>(v);
    return cut + (static_cast<float>(cut) < v ? 1 : 0);
}

// Narrows [first, last) to the pixels x where lo <= slope * x + offset < hi; to none when the row's
// numbers are not finite.
void KeepWhere(float slope, float offset, float lo, float hi, int& first, int& last) {
    if (!std::isfinite(slope) || !std::isfinite(offset)) {
        last = first;
        return;
    }
    if (slope == 0) {
        if (offset < lo || offset >= hi) last = first;
        return;
    }
    float a = (lo - offset) / slope, b = (hi - offset) / slope;
    if (slope < 0) std::swap(a, b);
    first = std::max(first, CeilToInt(a));
    last = std::min(last, CeilToInt(b));
}

// Where a row's sampling starts in the texture, in texels, and how far each pixel moves it.
struct RowSampling {
    float texX, texY, stepX, stepY;
};

const std::uint8_t* TexelAt(const Texture& tex, float texX, float texY) {
    const int tx = std::clamp(static_cast<int>(texX), 0, tex.width - 1);
    const int ty = std::clamp(static_cast<int>(texY), 0, tex.height - 1);
    return &tex.rgba[(static_cast<std::size_t>(ty) * tex.width + tx) * 4];
}

// Whether pixel i of a row samples texel floor(x0) + i throughout, so the row's texels can be read
// in place. The sampled coordinate is x0 plus i steps, rounded at every addition: the test allows
// for the step's distance from 1 and for half a unit in the last place lost at each addition.
bool ConsecutiveTexels(float x0, float step, int count, int width) {
    if (x0 < 0 || step < 0.999f || step > 1.001f) return false;
    const float start = std::floor(x0);
    if (start + static_cast<float>(count) > static_cast<float>(width)) return false;
    const double largest = static_cast<double>(x0) + count * static_cast<double>(step) + 1;
    const double rounding = count * std::ldexp(1.0, std::ilogb(largest) - 24);
    const double slack = count * std::abs(static_cast<double>(step) - 1) + rounding;
    const double fraction = static_cast<double>(x0) - start;
    return fraction - slack >= 0 && fraction + slack < 1;
}

// What an untextured quad samples: its tint alone.
const std::uint8_t* WhiteTexels() {
    static const auto white = [] {
        std::array<std::uint8_t, kGather * 4> texels;
        texels.fill(255);
        return texels;
    }();
    return white.data();
}

// Samples the texels of `count` pixels of a row into `buffer`, moving the sampling along.
void Gather(const Texture& tex, RowSampling& s, int count, std::uint8_t* buffer) {
    for (int i = 0; i < count; ++i, s.texX += s.stepX, s.texY += s.stepY) std::memcpy(buffer + i * 4, TexelAt(tex, s.texX, s.texY), 4);
}

// One row of a quad. Texels are read in place where the row walks its texture one texel a pixel,
// and otherwise sampled first, in a loop of their own that keeps the coordinates in registers.
void DrawRow(const Texture* tex, RowSampling s, int first, int count, int room, std::uint8_t* px, const SpanShade& shade,
             RowLight* rowLight, bool copy) {
    static_assert(kGather <= RowLight::kMostPixels);
    const bool inPlace = tex && s.stepY == 0 && ConsecutiveTexels(s.texX, s.stepX, count, tex->width);
    std::uint8_t gathered[kGather * 4];
    for (int done = 0; done < count; done += kGather) {
        const int n = std::min(kGather, count - done);
        const std::uint8_t* texels = WhiteTexels();
        if (inPlace) texels = TexelAt(*tex, s.texX, s.texY) + done * 4;
        else if (tex) {
            Gather(*tex, s, n, gathered);
            texels = gathered;
        }
        if (copy) {
            CopySpan(texels, px + done * 4, n);
            continue;
        }
        if (rowLight) rowLight->Prepare(first + done, n);
        BlendSpan(texels, px + done * 4, first + done, n, room - done, shade);
    }
}
}  // namespace

DrawClip CoveredPixels(const TexturedQuad& q, int width, int height, const DrawClip& clip) {
    const Vector2 c[] = {q.origin, q.origin + q.across * q.uMax, q.origin + q.up, q.origin + q.across * q.uMax + q.up};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {std::max({0, clip.minX, PixelFloor(x0)}), std::max({0, clip.minY, PixelFloor(y0)}),
            std::min({width, clip.maxX, PixelCeil(x1)}), std::min({height, clip.maxY, PixelCeil(y1)})};
}

int PixelFloor(float coordinate) {
    constexpr float kFar = 1 << 30;
    return static_cast<int>(std::fmax(-kFar, std::fmin(kFar, std::floor(coordinate))));
}

int PixelCeil(float coordinate) {
    constexpr float kFar = 1 << 30;
    return static_cast<int>(std::fmax(-kFar, std::fmin(kFar, std::ceil(coordinate))));
}

Color DrawableColor(Color c, float brightest) {
    const auto within = [](float v, float most) { return std::fmin(most, std::fmax(0.0f, v)); };
    return {within(c.r, brightest), within(c.g, brightest), within(c.b, brightest), within(c.a, 1)};
}

void DrawQuad(FrameBuffer& target, const TexturedQuad& q, const LightField& light, const DrawClip& clip) {
    const float det = q.across.x * q.up.y - q.across.y * q.up.x;
    // Not finite: a transform of a scale no picture has (only outside data makes one).
    if (!(std::abs(det) >= 1e-9f) || !std::isfinite(det) || !std::isfinite(q.origin.x) || !std::isfinite(q.origin.y))
        return;
    const Color tint = DrawableColor(q.tint, kBrightestColor);
    if (tint.a <= 0) return;
    // A released texture (a video's, between plays) has no pixels to show.
    if (q.texture && (q.texture->width <= 0 || q.texture->height <= 0)) return;
    const DrawClip span = CoveredPixels(q, target.width, target.height, clip);
    if (span.empty()) return;
    // Inverse of [across up]: a screen offset to (u, v), fractions of the picture.
    const float ux = q.up.y / det, uy = -q.up.x / det, vx = -q.across.y / det, vy = q.across.x / det;
    // Point lights vary along a row; global ones alone light the whole quad alike.
    std::optional<RowLight> pointLight;
    if (light.lit && !light.points.empty()) pointLight.emplace(light);
    RowLight* rowLight = pointLight ? &*pointLight : nullptr;
    SpanShade shade;
    // An alpha above 1 counts as 1.
    shade.tint = tint;
    if (light.lit) shade.light = light.ambient;
    shade.rowLight = rowLight;
    // Untinted and unlit, a picture is copied as it is.
    const bool copy = q.texture && !rowLight && shade.tint == Color{1, 1, 1, 1} && shade.light == Color{1, 1, 1, 1};
    const Texture* tex = q.texture;
    const float texW = tex ? static_cast<float>(tex->width) : 1, texH = tex ? static_cast<float>(tex->height) : 1;
    for (int y = span.minY; y < span.maxY; ++y) {
        const float dy = y + 0.5f - q.origin.y;
        // u and v at pixel x are slope * x + offset.
        const float uOffset = (0.5f - q.origin.x) * ux + dy * uy, vOffset = (0.5f - q.origin.x) * vx + dy * vy;
        int first = span.minX, last = span.maxX;
        KeepWhere(ux, uOffset, 0, q.uMax, first, last);
        KeepWhere(vx, vOffset, 0, 1, first, last);
        if (first >= last) continue;
        const RowSampling sampling{(first * ux + uOffset) * texW, (1 - (first * vx + vOffset)) * texH, ux * texW, -vx * texH};
        if (rowLight) rowLight->StartRow(y + 0.5f);
        DrawRow(tex, sampling, first, last - first, target.width - first, target.Row(y) + first * 4, shade, rowLight, copy);
    }
}

}  // namespace engine

#include "platform/render/QuadDrawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/render/SpanBlending.h"
#include "platform/render/TexelSampling.h"
#include "platform/render/WholeNumbers.h"

namespace engine {
namespace {
// Texels sampled for a row that does not walk its texture one texel a pixel are gathered this many
// at a time.
constexpr int kGather = 256;
// Clear texels kept either side of the sampled ones, so spans can be blended by whole cells.
constexpr int kClearAround = RowLight::kLightStep;
// Parts of rows up to this long take the light of their every pixel from the samples.
constexpr int kShortPart = 64;

// Where each row of a quad starts and ends: the pixels x where 0 <= u < uMax and 0 <= v < 1, u and v
// being slope * x + the row's offset. The four bounds of a row are worked out at once, each exactly
// as on its own.
class RowBounds {
public:
    RowBounds(float uSlope, float vSlope, float uMax)
        : slopes_{Steep(uSlope), Steep(uSlope), Steep(vSlope), Steep(vSlope)}, uMax_(uMax), uFlat_(uSlope == 0), vFlat_(vSlope == 0),
          finite_(std::isfinite(uSlope) && std::isfinite(vSlope)), uFirst_(uSlope > 0 ? 0 : 1), vFirst_(vSlope > 0 ? 2 : 3) {}

    // Narrows [first, last) to the row's pixels; to none when the row's numbers are not finite.
    void Keep(float uOffset, float vOffset, int& first, int& last) const {
        if (!finite_ || !std::isfinite(uOffset) || !std::isfinite(vOffset)) {
            last = first;
            return;
        }
        const lanes::Ints at = CeilToInts((lanes::Floats{0, uMax_, 0, 1} - lanes::Floats{uOffset, uOffset, vOffset, vOffset}) / slopes_);
        Narrow(uFlat_, uOffset, uMax_, at[uFirst_], at[1 - uFirst_], first, last);
        Narrow(vFlat_, vOffset, 1, at[vFirst_], at[5 - vFirst_], first, last);
    }

private:
    // Flat lanes divide by 1 and are not used.
    static float Steep(float slope) { return slope == 0 ? 1 : slope; }
    // A row along which the coordinate stays the same is wholly inside or outside the picture.
    static void Narrow(bool flat, float offset, float hi, int from, int to, int& first, int& last) {
        if (flat) {
            if (offset < 0 || offset >= hi) last = first;
            return;
        }
        first = std::max(first, from), last = std::min(last, to);
    }

    lanes::Floats slopes_;
    float uMax_;
    bool uFlat_, vFlat_, finite_;
    int uFirst_, vFirst_;
};

// What an untextured quad samples: its tint alone.
const std::uint8_t* WhiteTexels() {
    static const auto white = [] {
        std::array<std::uint8_t, kGather * 4> texels;
        texels.fill(255);
        return texels;
    }();
    return white.data();
}

// One row of a quad: its height, the pixels [first, first + count) it covers, and where its
// sampling starts.
struct QuadRow {
    int y, first, count;
    RowSampling sampling;
};

// What is the same for every row of a quad.
struct QuadShading {
    FrameBuffer& target;
    const Texture* tex;
    SpanShade shade;
    RowLight* rowLight;
    // Untinted, where its light is white, a picture is copied as it is: an opaque one row by row.
    bool copyUnlit, copyWhole;
};

// The pixels from x = first on in a light that is the same for all: texels copied or blended.
void DrawConstantLit(const QuadShading& q, const std::uint8_t* texels, std::uint8_t* px, int first, int count, int room,
                     const SpanShade& shade, bool clearAround) {
    if (count <= 0) return;
    if (q.copyWhole) return static_cast<void>(std::memcpy(px, texels, static_cast<std::size_t>(count) * 4));
    if (q.copyUnlit) return CopySpan(texels, px, count);
    BlendSpan(texels, px, first, count, room, shade, clearAround);
}

// Texels of a part of a row over the pixels from x = first on, `room` of them to the row's end, in
// the quad's light. Point lights are worked out only where they reach the row, and not for the clear
// texels at its ends; elsewhere the constant light is exact. With clear texels around the part,
// every span it is cut into has clear texels or a cell's edge at each end.
void DrawPart(const QuadShading& q, const std::uint8_t* texels, std::uint8_t* px, int first, int count, int room, bool clearAround) {
    if (!q.rowLight) return DrawConstantLit(q, texels, px, first, count, room, q.shade, clearAround);
    const int from = ClearRunEnd(texels, 0, count), to = ClearRunStart(texels, from, count);
    SpanShade constant = q.shade;
    constant.rowLight = nullptr;
    constant.light = q.rowLight->ambient();
    if (!q.rowLight->lit()) return DrawConstantLit(q, texels + from * 4, px + from * 4, first + from, to - from, room - from, constant, clearAround);
    // Samples beyond the point lights' reach are the constant light exactly, so a short part is
    // blended whole from them rather than cut into three.
    int litFirst = from, litLast = to;
    if (to - from > kShortPart) {
        q.rowLight->LitPixels(litFirst, litLast);
        litFirst = std::clamp(litFirst - first, from, to), litLast = std::clamp(litLast - first, litFirst, to);
    }
    DrawConstantLit(q, texels + from * 4, px + from * 4, first + from, litFirst - from, room - from, constant, clearAround);
    if (litFirst < litLast) {
        const int n = litLast - litFirst;
        q.rowLight->Prepare(first + litFirst, n);
        BlendSpan(texels + litFirst * 4, px + litFirst * 4, first + litFirst, n, room - litFirst, q.shade, clearAround);
    }
    DrawConstantLit(q, texels + litLast * 4, px + litLast * 4, first + litLast, to - litLast, room - litLast, constant, clearAround);
}

// Up to four rows of a quad. Texels are read in place where a row walks its texture one texel a
// pixel, and otherwise sampled first, the rows side by side, each between clear texels.
void DrawRows(const QuadShading& q, QuadRow* rows, int rowCount) {
    static_assert(kGather <= RowLight::kMostPixels);
    bool inPlace[4];
    std::uint8_t sampledTexels[4][(kClearAround + kGather + kClearAround) * 4];
    std::uint8_t* gathered[4];
    for (int k = 0; k < rowCount; ++k) {
        const RowSampling& s = rows[k].sampling;
        inPlace[k] = q.tex && s.stepY == 0 && ConsecutiveTexels(s.texX, s.stepX, rows[k].count, q.tex->width);
        std::memset(sampledTexels[k], 0, kClearAround * 4);
        gathered[k] = sampledTexels[k] + kClearAround * 4;
    }
    for (int done = 0;; done += kGather) {
        RowSampling* sampled[4];
        std::uint8_t* into[4];
        int gathering = 0, most = 0;
        for (int k = 0; k < rowCount; ++k) {
            if (rows[k].count <= done) continue;
            most = std::max(most, std::min(kGather, rows[k].count - done));
            if (q.tex && !inPlace[k]) sampled[gathering] = &rows[k].sampling, into[gathering++] = gathered[k];
        }
        if (most == 0) return;
        if (gathering > 0) GatherRows(*q.tex, sampled, gathering, most, into);
        for (int k = 0; k < rowCount; ++k) {
            const QuadRow& row = rows[k];
            if (row.count <= done) continue;
            const int x = row.first + done, n = std::min(kGather, row.count - done);
            const bool sampledHere = q.tex && !inPlace[k];
            const std::uint8_t* texels = !q.tex ? WhiteTexels() : inPlace[k] ? TexelAt(*q.tex, row.sampling.texX, row.sampling.texY) + done * 4
                                                                            : gathered[k];
            if (sampledHere) std::memset(gathered[k] + n * 4, 0, kClearAround * 4);
            if (q.rowLight) q.rowLight->StartRow(row.y + 0.5f);
            DrawPart(q, texels, q.target.Row(row.y) + x * 4, x, n, q.target.width - x, sampledHere);
        }
    }
}
}  // namespace

DrawClip CoveredPixels(const TexturedQuad& q, int width, int height, const DrawClip& clip) {
    const Vector2 c[] = {q.origin, q.origin + q.across * q.uMax, q.origin + q.up, q.origin + q.across * q.uMax + q.up};
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const Vector2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {std::max({0, clip.minX, FloorToInt(x0)}), std::max({0, clip.minY, FloorToInt(y0)}),
            std::min({width, clip.maxX, CeilToInt(x1)}), std::min({height, clip.maxY, CeilToInt(y1)})};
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
    // Kept by each drawing thread from quad to quad, so a quad's light takes no allocation.
    thread_local RowLight pointLight;
    RowLight* rowLight = nullptr;
    if (light.lit && !light.points.empty()) pointLight.Reset(light), rowLight = &pointLight;
    SpanShade shade;
    // Held in range by DrawableColor: an alpha above 1 counts as 1.
    shade.tint = tint;
    if (light.lit) shade.light = light.ambient;
    shade.rowLight = rowLight;
    const bool copyUnlit = q.texture && shade.tint == Color{1, 1, 1, 1} && shade.light == Color{1, 1, 1, 1};
    const QuadShading shading{target, q.texture, shade, rowLight, copyUnlit, copyUnlit && q.texture->opaque};
    const Texture* tex = q.texture;
    const float texW = tex ? static_cast<float>(tex->width) : 1, texH = tex ? static_cast<float>(tex->height) : 1;
    const RowBounds bounds(ux, vx, q.uMax);
    QuadRow rows[4];
    int rowCount = 0;
    for (int y = span.minY; y < span.maxY; ++y) {
        const float dy = y + 0.5f - q.origin.y;
        // u and v at pixel x are slope * x + offset.
        const float uOffset = (0.5f - q.origin.x) * ux + dy * uy, vOffset = (0.5f - q.origin.x) * vx + dy * vy;
        int first = span.minX, last = span.maxX;
        bounds.Keep(uOffset, vOffset, first, last);
        if (first >= last) continue;
        rows[rowCount++] = {y, first, last - first, {(first * ux + uOffset) * texW, (1 - (first * vx + vOffset)) * texH, ux * texW, -vx * texH}};
        if (rowCount == 4) DrawRows(shading, rows, std::exchange(rowCount, 0));
    }
    if (rowCount > 0) DrawRows(shading, rows, rowCount);
}

}  // namespace engine

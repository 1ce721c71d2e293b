/*
 * Paints laid-out text into a frame buffer of four bytes per pixel in two steps. PlaceGlyphs
 * fetches each bitmap and fixes its whole-pixel position; DrawGlyph then clips it and blends it
 * in, and PaintText runs both in layout order.
 */
#include "platform/text/TextPainting.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FontSet.h"

namespace engine {
namespace {
// The nearest pixel to a pen position, held within ±10^9 so that adding a glyph's size stays an int.
int PenPixel(float position) {
    constexpr float kFar = 1e9f;
    // A NaN becomes kFar, because fmin returns its other argument, so lround gets a finite number.
    return static_cast<int>(std::lround(std::fmax(-kFar, std::fmin(kFar, position))));
}
}  // namespace

std::vector<GlyphDraw> PlaceGlyphs(const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip) {
    std::vector<GlyphDraw> placed;
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!g.face) continue;
        const GlyphBitmap& bitmap = g.face->Glyph(g.index, g.pixelSize);
        if (bitmap.coverage.empty()) continue;
        const int penX = PenPixel(boxOrigin.x + g.pen.x);
        const int penY = PenPixel(boxOrigin.y + g.pen.y);
        // The baseline is the lower edge of row penY. With penY 50 and a bitmap top of 10, the
        // highest row is 59.
        placed.push_back({&bitmap, penX + bitmap.left, penY + bitmap.top - 1, g.color, clip});
    }
    return placed;
}

void DrawGlyph(FrameBuffer& target, const GlyphDraw& glyph, const DrawClip& within) {
    const GlyphBitmap& bitmap = *glyph.bitmap;
    const DrawClip clip = glyph.clip.Intersect(within);
    // Text is never lit, so no channel goes past 1.
    const Color color = DrawableColor(glyph.color, 1);
    const int left = glyph.left, top = glyph.top;
    const int x0 = std::max({0, clip.minX, left}), x1 = std::min({target.width, clip.maxX, left + bitmap.width});
    // Rows are inclusive at both ends, unlike the columns, hence the minus ones on the exclusive
    // limits.
    const int yLow = std::max({0, clip.minY, top - bitmap.height + 1}), yHigh = std::min({target.height - 1, clip.maxY - 1, top});
    for (int y = yLow; y <= yHigh; ++y) {
        std::uint8_t* row = target.Row(y);
        // Screen rows count upwards but coverage rows run downwards, so y equal to top reads row
        // 0.
        const std::uint8_t* coverage = &bitmap.coverage[static_cast<std::size_t>(top - y) * bitmap.width];
        for (int x = x0; x < x1; ++x) {
            const float a = coverage[x - left] / 255.0f * color.a;
            if (a <= 0) continue;
            std::uint8_t* px = row + x * 4;
            // Adding 0.5 makes the cast round: full red at half alpha over 100 gives 127.5 + 50 +
            // 0.5, stored as 178.
            px[0] = static_cast<std::uint8_t>(color.r * 255 * a + px[0] * (1 - a) + 0.5f);
            px[1] = static_cast<std::uint8_t>(color.g * 255 * a + px[1] * (1 - a) + 0.5f);
            px[2] = static_cast<std::uint8_t>(color.b * 255 * a + px[2] * (1 - a) + 0.5f);
            px[3] = static_cast<std::uint8_t>(std::min(255.0f, 255 * a + px[3] * (1 - a) + 0.5f));
        }
    }
}

void PaintText(FrameBuffer& target, const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip) {
    for (const GlyphDraw& glyph : PlaceGlyphs(layout, boxOrigin, clip)) DrawGlyph(target, glyph);
}

}  // namespace engine

#include "platform/text/TextPainting.h"

#include <algorithm>
#include <cmath>

#include "platform/text/FontSet.h"

namespace engine {
namespace {
void PaintGlyph(FrameBuffer& target, const GlyphBitmap& glyph, int left, int top, Color color, const DrawClip& clip) {
    const int x0 = std::max({0, clip.minX, left}), x1 = std::min({target.width, clip.maxX, left + glyph.width});
    const int yLow = std::max({0, clip.minY, top - glyph.height + 1}), yHigh = std::min({target.height - 1, clip.maxY - 1, top});
    for (int y = yLow; y <= yHigh; ++y) {
        std::uint8_t* row = target.Row(y);
        const std::uint8_t* coverage = &glyph.coverage[static_cast<std::size_t>(top - y) * glyph.width];
        for (int x = x0; x < x1; ++x) {
            const float a = coverage[x - left] / 255.0f * color.a;
            if (a <= 0) continue;
            std::uint8_t* px = row + x * 4;
            px[0] = static_cast<std::uint8_t>(color.r * 255 * a + px[0] * (1 - a) + 0.5f);
            px[1] = static_cast<std::uint8_t>(color.g * 255 * a + px[1] * (1 - a) + 0.5f);
            px[2] = static_cast<std::uint8_t>(color.b * 255 * a + px[2] * (1 - a) + 0.5f);
            px[3] = static_cast<std::uint8_t>(std::min(255.0f, 255 * a + px[3] * (1 - a) + 0.5f));
        }
    }
}
}  // namespace

void PaintText(FrameBuffer& target, const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip) {
    for (const PlacedGlyph& g : layout.glyphs) {
        if (!g.face) continue;
        const GlyphBitmap& bitmap = g.face->Glyph(g.index, g.pixelSize);
        if (bitmap.coverage.empty()) continue;
        const int penX = static_cast<int>(std::lround(boxOrigin.x + g.pen.x));
        const int penY = static_cast<int>(std::lround(boxOrigin.y + g.pen.y));
        PaintGlyph(target, bitmap, penX + bitmap.left, penY + bitmap.top - 1, g.color, clip);
    }
}

}  // namespace engine

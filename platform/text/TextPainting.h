#pragma once
#include <vector>

#include "platform/render/FrameBuffer.h"
#include "platform/render/QuadDrawing.h"
#include "platform/text/GlyphBitmap.h"
#include "platform/text/TextLayout.h"

namespace engine {

// One glyph placed on the screen: its coverage with its top-left pixel (`top` counts from the
// bottom), in a colour, inside a clip. The bitmap lives as long as the font.
struct GlyphDraw {
    const GlyphBitmap* bitmap = nullptr;
    int left = 0, top = 0;
    Color color;
    DrawClip clip;
    bool operator==(const GlyphDraw&) const = default;
};

// The glyphs of laid-out text with its box's bottom-left corner at a screen point. Fonts render
// the glyphs they had not rendered yet, so call this from one thread.
std::vector<GlyphDraw> PlaceGlyphs(const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip = {});
// Draws a placed glyph, inside its own clip and `within`. Only reads the glyph, so several threads
// may draw at once.
void DrawGlyph(FrameBuffer& target, const GlyphDraw& glyph, const DrawClip& within = {});

// Draws laid-out text with its box's bottom-left corner at a screen point.
void PaintText(FrameBuffer& target, const TextLayout& layout, Vector2 boxOrigin, const DrawClip& clip = {});

}  // namespace engine

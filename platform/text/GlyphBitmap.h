#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// A glyph's coverage, rows top to bottom; `left` and `top` place it from the pen position on the
// baseline (top counts upwards).
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

}  // namespace engine

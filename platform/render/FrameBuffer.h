#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// The picture being drawn: 8-bit RGBA, rows stored top to bottom; points are addressed with the
// screen's origin at the bottom left.
struct FrameBuffer {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    void Resize(int w, int h);
    void Clear(Color color);
    // The colour of the pixel at (x, y) from the bottom left.
    Color At(int x, int y) const;
    std::uint8_t* Row(int yFromBottom) { return &rgba[static_cast<std::size_t>(height - 1 - yFromBottom) * width * 4]; }
    // Writes the picture as a PNG file; false (with a logged error) when it cannot.
    bool WritePng(const std::filesystem::path& file) const;
};

}  // namespace engine

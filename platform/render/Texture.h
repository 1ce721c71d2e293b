#pragma once
#include <cstdint>
#include <vector>

namespace engine {

// Pixels in memory, 8-bit RGBA with straight alpha, rows top to bottom. Video players write into
// one; `version` changes with every new picture so drawers can refresh what they cached.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t version = 0;
    // Every texel's alpha is 255, so nothing behind the picture shows. Sprites find it out when they
    // are made; a texture filled by other means leaves it false, which is always safe.
    bool opaque = false;

    void Resize(int w, int h) {
        width = w;
        height = h;
        rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
        ++version;
        opaque = false;
    }
    // Gives the pixels back: nothing is drawn from it until a new picture arrives.
    void Release() {
        width = height = 0;
        rgba.clear();
        rgba.shrink_to_fit();
        ++version;
        opaque = false;
    }
    std::uint8_t AlphaAt(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height) return 0;
        return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
    }
};

}  // namespace engine

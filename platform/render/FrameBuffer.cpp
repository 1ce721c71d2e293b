/*
 * Holds a picture's pixels in memory and can save them as a PNG through SDL. Resize sets the
 * dimensions and the array together, and the other methods rely on the two matching.
 */
#include "platform/render/FrameBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/log/Log.h"

namespace engine {
namespace {
// Adding 0.5 rounds to the nearest value: 0.5 gives 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); }
}  // namespace

void FrameBuffer::Resize(int w, int h) {
    width = w;
    height = h;
    rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
}

void FrameBuffer::Clear(Color color) {
    const std::uint8_t px[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), 255};
    for (std::size_t i = 0; i < rgba.size(); i += 4) std::copy(px, px + 4, &rgba[i]);
}

Color FrameBuffer::At(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // In a frame 4 wide and 3 high, (1, 0) lies in the last stored row, at byte ((3 - 1 - 0) * 4 +
    // 1) * 4 = 36.
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(height - 1 - y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

bool FrameBuffer::WritePng(const std::filesystem::path& file) const {
    // The surface borrows the pixels of rgba without copying them, so freeing it leaves the
    // picture intact.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ABGR8888);
    const bool written = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!written) Log::Error("Screenshot could not be written: " + file.string());
    return written;
}

}  // namespace engine

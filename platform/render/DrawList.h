#pragma once
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/render/FrameBuffer.h"
#include "platform/render/LightField.h"
#include "platform/render/QuadDrawing.h"
#include "platform/text/TextPainting.h"

namespace engine {

// A picture on a quad under the light near it. It keeps its texture alive, so no other texture can
// take the address of one drawn in the last frame unnoticed.
struct QuadDraw {
    TexturedQuad quad;
    std::shared_ptr<const Texture> texture;
    std::uint64_t textureVersion = 0;
    LightField light;
    DrawClip clip;
    // The pixels drawing it may touch, so bands of rows it misses pass it by.
    DrawClip covered;
    bool operator==(const QuadDraw&) const = default;
};

// What a frame shows, back to front. It is worked out on the main thread; bands of rows are then
// drawn from it on several threads at once, since drawing only reads it. Two equal lists draw the
// same picture, so a frame whose list did not change need not be drawn again.
struct DrawList {
    int width = 0, height = 0;
    Color background{0, 0, 0, 1};
    std::vector<std::variant<QuadDraw, GlyphDraw>> items;
    bool operator==(const DrawList&) const = default;

    // A quad that touches the frame, with its light narrowed to it; nothing for one out of sight.
    void AddQuad(const TexturedQuad& quad, std::shared_ptr<const Texture> texture, const LightField& light,
                 const DrawClip& clip = {});
    // Fills the rows [minY, maxY) of a frame of the list's size with the background and draws every
    // item over it.
    void PaintRows(FrameBuffer& frame, int minY, int maxY) const;
};

}  // namespace engine

#pragma once
#include <algorithm>

#include "platform/math/Vector.h"
#include "platform/render/FrameBuffer.h"
#include "platform/render/LightField.h"
#include "platform/render/Texture.h"

namespace engine {

// A picture mapped onto a parallelogram of the screen: `origin` is where the picture's bottom-left
// corner lands, `across` and `up` span its full width and height (rotation, scale and flips are in
// these two). `uMax` keeps only the left part of the picture (a horizontal fill). Without a
// texture the quad is filled with the tint.
struct TexturedQuad {
    const Texture* texture = nullptr;
    Vector2 origin, across, up;
    float uMax = 1;
    Color tint{1, 1, 1, 1};
    bool operator==(const TexturedQuad&) const = default;
};

// Only pixels inside the clip rectangle [min, max) are touched.
struct DrawClip {
    int minX = 0, minY = 0, maxX = 1 << 30, maxY = 1 << 30;
    DrawClip Intersect(const DrawClip& o) const {
        return {std::max(minX, o.minX), std::max(minY, o.minY), std::min(maxX, o.maxX), std::min(maxY, o.maxY)};
    }
    bool empty() const { return minX >= maxX || minY >= maxY; }
    bool operator==(const DrawClip&) const = default;
};

// Straight-alpha blending with nearest-pixel sampling; the light multiplies the picture's colour
// before blending. Point lights that cannot reach the quad change nothing but the time it takes, so
// give the light narrowed to the quad (LightField::Within).
void DrawQuad(FrameBuffer& target, const TexturedQuad& quad, const LightField& light, const DrawClip& clip = {});

// The pixels [min, max) that drawing the quad may touch in a frame of this size inside the clip.
DrawClip CoveredPixels(const TexturedQuad& quad, int width, int height, const DrawClip& clip = {});

// The pixel column or row at or below (Floor) or above (Ceil) a coordinate, held within ±2^30 however
// far off the coordinate is, or when it is no number: converting a float beyond int's range is undefined.
int PixelFloor(float coordinate);
int PixelCeil(float coordinate);

// A colour as drawing takes it: each channel a number from 0 to `brightest` (alpha from 0 to 1),
// whatever a scene set; a negative or non-finite channel would blend into an undefined conversion.
Color DrawableColor(Color color, float brightest);
// Tints and lights may brighten a picture up to this much; real ones stay far below.
inline constexpr float kBrightestColor = 1000;

}  // namespace engine

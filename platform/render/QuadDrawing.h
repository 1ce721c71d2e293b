#pragma once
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
};

// Straight-alpha blending; the light multiplies the picture's colour before blending. Only
// pixels inside the clip rectangle [clipMin, clipMax) are touched.
struct DrawClip {
    int minX = 0, minY = 0, maxX = 1 << 30, maxY = 1 << 30;
};
void DrawQuad(FrameBuffer& target, const TexturedQuad& quad, const LightField& light, const DrawClip& clip = {});

}  // namespace engine

#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Texture.h"

namespace engine {

using Outline = std::vector<Vector2>;

// The closed outlines of the texture's solid pixels (alpha at or above the threshold), in pixels
// from the picture's bottom-left corner, y up. Every separate piece and every hole gives its own
// path: pieces run counter-clockwise, holes clockwise; pixels that touch only at a corner are
// separate pieces. Paths are simplified so no dropped point lies further than `tolerance` pixels
// from the kept outline.
std::vector<Outline> TraceOutlines(const Texture& texture, std::uint8_t alphaThreshold = 128, float tolerance = 1.0f);

// Twice the signed area (positive for counter-clockwise paths).
float SignedArea2(const Outline& path);

}  // namespace engine

#pragma once
#include <cstdint>

#include "platform/render/Texture.h"

namespace engine {

// Where a row's sampling starts in the texture, in texels, and how far each pixel moves it.
struct RowSampling {
    float texX, texY, stepX, stepY;
};

// The texel under a sampled place; outside the texture, the nearest one at its edge.
const std::uint8_t* TexelAt(const Texture& tex, float texX, float texY);

// Whether pixel i of a row samples texel floor(x0) + i throughout, so the row's texels can be read
// in place.
bool ConsecutiveTexels(float x0, float step, int count, int width);

// Samples `count` texels of each of one to four rows of a quad (their steps are the same) into
// `buffers`, moving each row's sampling along by `count` steps. The rows go side by side in lanes,
// each adding its steps one at a time as a row on its own would, so each gets exactly the texels it
// would get alone.
void GatherRows(const Texture& tex, RowSampling* const rows[], int rowCount, int count, std::uint8_t* const buffers[]);

}  // namespace engine

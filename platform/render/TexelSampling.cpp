#include "platform/render/TexelSampling.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/FourLanes.h"

namespace engine {
namespace {
using lanes::Broadcast, lanes::Floats, lanes::Ints;

// The row-major index of the texels under four sampled places, as TexelAt finds them: held to the
// texture before the conversion rather than after, which gives the same (a cut towards zero takes
// [-1, 0) to 0 too, and no number goes to 0 both ways).
template <bool SmallTexture>
inline Ints TexelIndices(Floats x, Floats y, Floats lastX, Floats lastY, Ints width) {
    const Ints tx = __builtin_convertvector(lanes::AtMost(lanes::AtLeast(x, Broadcast(0)), lastX), Ints);
    const Ints ty = __builtin_convertvector(lanes::AtMost(lanes::AtLeast(y, Broadcast(0)), lastY), Ints);
    return (SmallTexture ? lanes::MultiplySmall(ty, width) : ty * width) + tx;
}

template <int Rows, bool SmallTexture>
void GatherLanes(const Texture& tex, RowSampling* const rows[], int count, std::uint8_t* const buffers[]) {
    // Held here, where no texel written can change them.
    std::uint8_t* into[Rows];
    for (int k = 0; k < Rows; ++k) into[k] = buffers[k];
    Floats x = Broadcast(rows[0]->texX), y = Broadcast(rows[0]->texY);
    for (int k = 1; k < Rows; ++k) x[k] = rows[k]->texX, y[k] = rows[k]->texY;
    const Floats stepX = Broadcast(rows[0]->stepX), stepY = Broadcast(rows[0]->stepY);
    const Floats lastX = Broadcast(static_cast<float>(tex.width - 1)), lastY = Broadcast(static_cast<float>(tex.height - 1));
    const Ints width{tex.width, tex.width, tex.width, tex.width};
    const std::uint8_t* texels = tex.rgba.data();
    for (int i = 0; i < count; ++i, x += stepX, y += stepY) {
        const Ints at = TexelIndices<SmallTexture>(x, y, lastX, lastY, width);
        for (int k = 0; k < Rows; ++k) std::memcpy(into[k] + i * 4, texels + static_cast<std::uint32_t>(at[k]) * std::size_t{4}, 4);
    }
    for (int k = 0; k < Rows; ++k) rows[k]->texX = x[k], rows[k]->texY = y[k];
}

template <bool SmallTexture>
void GatherRowsOf(const Texture& tex, RowSampling* const rows[], int rowCount, int count, std::uint8_t* const buffers[]) {
    switch (rowCount) {
    case 1: return GatherLanes<1, SmallTexture>(tex, rows, count, buffers);
    case 2: return GatherLanes<2, SmallTexture>(tex, rows, count, buffers);
    case 3: return GatherLanes<3, SmallTexture>(tex, rows, count, buffers);
    default: return GatherLanes<4, SmallTexture>(tex, rows, count, buffers);
    }
}
}  // namespace

const std::uint8_t* TexelAt(const Texture& tex, float texX, float texY) {
    const int tx = std::clamp(static_cast<int>(texX), 0, tex.width - 1);
    const int ty = std::clamp(static_cast<int>(texY), 0, tex.height - 1);
    return &tex.rgba[(static_cast<std::size_t>(ty) * tex.width + tx) * 4];
}

// The sampled coordinate is x0 plus i steps, rounded at every addition: the test allows for the
// step's distance from 1 and for half a unit in the last place lost at each addition.
bool ConsecutiveTexels(float x0, float step, int count, int width) {
    if (x0 < 0 || step < 0.999f || step > 1.001f) return false;
    const float start = std::floor(x0);
    if (start + static_cast<float>(count) > static_cast<float>(width)) return false;
    const double largest = static_cast<double>(x0) + count * static_cast<double>(step) + 1;
    const double rounding = count * std::ldexp(1.0, std::ilogb(largest) - 24);
    const double slack = count * std::abs(static_cast<double>(step) - 1) + rounding;
    const double fraction = static_cast<double>(x0) - start;
    return fraction - slack >= 0 && fraction + slack < 1;
}

void GatherRows(const Texture& tex, RowSampling* const rows[], int rowCount, int count, std::uint8_t* const buffers[]) {
    constexpr int kSmall = 1 << 15;
    if (tex.width < kSmall && tex.height < kSmall) return GatherRowsOf<true>(tex, rows, rowCount, count, buffers);
    GatherRowsOf<false>(tex, rows, rowCount, count, buffers);
}

}  // namespace engine

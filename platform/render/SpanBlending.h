#pragma once
#include <algorithm>
#include <cstdint>

#include "platform/math/Vector.h"
#include "platform/render/LightField.h"

namespace engine {

// Blending a picture's texels into the frame's pixels, both 8-bit RGBA with straight alpha, in
// integers. The result is the float formula's within one step of colour:
//   alpha = tint.a * texel.a; colour = tint * light * texel, kept at most 255;
//   pixel = colour * alpha + pixel * (1 - alpha).
// Colour multipliers (tint times light) are 16.16 fixed point, kept below 255; alphas run to 65536.
constexpr std::uint32_t kFixedOne = 1 << 16;

// One texel over one pixel.
inline void BlendTexel(const std::uint8_t* t, std::uint8_t* p, std::uint32_t r, std::uint32_t g, std::uint32_t b,
                       std::uint32_t tintAlpha) {
    if (t[3] == 255 && tintAlpha == kFixedOne) {
        // Nothing shows through: only the colour, kept at most full.
        p[0] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (r * t[0] + kFixedOne / 2) >> 16));
        p[1] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (g * t[1] + kFixedOne / 2) >> 16));
        p[2] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (b * t[2] + kFixedOne / 2) >> 16));
        p[3] = 255;
        return;
    }
    const std::uint64_t a = (tintAlpha * static_cast<std::uint64_t>(t[3]) + 127) / 255, keep = kFixedOne - a;
    auto channel = [&](std::uint32_t multiplier, std::uint8_t texel, std::uint8_t pixel) {
        const std::uint64_t v = ((multiplier * static_cast<std::uint64_t>(texel) * a) >> 16) + pixel * keep;
        return static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (v + kFixedOne / 2) >> 16));
    };
    p[0] = channel(r, t[0], p[0]);
    p[1] = channel(g, t[1], p[1]);
    p[2] = channel(b, t[2], p[2]);
    p[3] = static_cast<std::uint8_t>(std::min<std::uint64_t>(255, (a * 255 + p[3] * keep + kFixedOne / 2) >> 16));
}

// What is the same over a whole quad: its tint times a light that does not vary.
struct ConstantShade {
    static ConstantShade Of(Color tint, Color light);

    // The picture as it is, unlit and untinted: opaque texels are copied, clear ones skipped.
    bool plain = false;
    std::uint32_t colour[3]{};
    std::uint32_t alpha = 0;
};

// A row of texels over a row of pixels.
void BlendSpan(const std::uint8_t* texels, std::uint8_t* pixels, int count, const ConstantShade& shade);

// The tint times the light of point lights along a row: the light is worked out every few pixels
// and blended linearly in between.
class RowShade {
public:
    static constexpr int kLightStep = 4;
    // The most pixels prepared at once.
    static constexpr int kMostPixels = 256;

    RowShade(const LightField& light, Color tint);
    // Starts the row at height y.
    void StartRow(float y) { light_.AlongRow(y, row_); }
    // Works out the light for the pixels [first, first + count), count at most kMostPixels.
    void Prepare(int first, int count);
    // The multipliers of a pixel prepared last.
    void At(int x, std::uint32_t& r, std::uint32_t& g, std::uint32_t& b) const {
        // Pixels are never left of the frame, so cells and places in them are shifts and masks.
        const auto place = static_cast<std::uint32_t>(x);
        const std::uint32_t cell = place / kLightStep - firstCell_, k = place % kLightStep;
        r = static_cast<std::uint32_t>(start_[cell][0] + rise_[cell][0] * static_cast<std::int32_t>(k)) / kLightStep;
        g = static_cast<std::uint32_t>(start_[cell][1] + rise_[cell][1] * static_cast<std::int32_t>(k)) / kLightStep;
        b = static_cast<std::uint32_t>(start_[cell][2] + rise_[cell][2] * static_cast<std::int32_t>(k)) / kLightStep;
    }
    std::uint32_t alpha() const { return alpha_; }

private:
    static constexpr int kMostCells = kMostPixels / kLightStep + 2;

    const LightField& light_;
    LightField::Row row_;
    Color tint_;
    std::uint32_t alpha_;
    // For each cell from firstCell_ on: four times its multipliers at its start, plus half to round,
    // and their rise from one pixel to the next.
    std::uint32_t firstCell_ = 0;
    std::int32_t start_[kMostCells][3], rise_[kMostCells][3];
};

}  // namespace engine

#include "platform/render/SpanBlending.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {
constexpr std::uint32_t kOne = kFixedOne;

// x / 255 rounded to the nearest, for x up to 255 * 255.
inline std::uint32_t Div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Any multiplier of 255 or more makes every non-zero channel full, so larger ones need no more bits.
std::uint32_t Fixed(float v) { return static_cast<std::uint32_t>(std::min(std::max(v, 0.0f), 255.0f) * kOne + 0.5f); }

void BlendPlain(const std::uint8_t* texels, std::uint8_t* pixels, int count) {
    for (int i = 0; i < count;) {
        const std::uint8_t* t = texels + i * 4;
        const std::uint32_t a = t[3];
        if (a == 255) {
            int end = i + 1;
            while (end < count && texels[end * 4 + 3] == 255) ++end;
            std::memcpy(pixels + i * 4, t, static_cast<std::size_t>(end - i) * 4);
            i = end;
            continue;
        }
        if (a != 0) {
            std::uint8_t* p = pixels + i * 4;
            const std::uint32_t keep = 255 - a;
            p[0] = static_cast<std::uint8_t>(Div255(t[0] * a + p[0] * keep));
            p[1] = static_cast<std::uint8_t>(Div255(t[1] * a + p[1] * keep));
            p[2] = static_cast<std::uint8_t>(Div255(t[2] * a + p[2] * keep));
            p[3] = static_cast<std::uint8_t>(Div255(255 * a + p[3] * keep));
        }
        ++i;
    }
}

void BlendShaded(const std::uint8_t* texels, std::uint8_t* pixels, int count, const ConstantShade& shade) {
    const auto [r, g, b] = shade.colour;
    for (int i = 0; i < count; ++i)
        if (texels[i * 4 + 3] != 0) BlendTexel(texels + i * 4, pixels + i * 4, r, g, b, shade.alpha);
}

std::uint32_t FixedAlpha(float a) { return static_cast<std::uint32_t>(std::clamp(a, 0.0f, 1.0f) * kOne + 0.5f); }
}  // namespace

ConstantShade ConstantShade::Of(Color tint, Color light) {
    ConstantShade shade;
    const float r = tint.r * light.r, g = tint.g * light.g, b = tint.b * light.b;
    shade.plain = r == 1 && g == 1 && b == 1 && tint.a >= 1;
    shade.colour[0] = Fixed(r), shade.colour[1] = Fixed(g), shade.colour[2] = Fixed(b);
    shade.alpha = FixedAlpha(tint.a);
    return shade;
}

void BlendSpan(const std::uint8_t* texels, std::uint8_t* pixels, int count, const ConstantShade& shade) {
    if (shade.plain) BlendPlain(texels, pixels, count);
    else BlendShaded(texels, pixels, count, shade);
}

RowShade::RowShade(const LightField& light, Color tint) : light_(light), tint_(tint), alpha_(FixedAlpha(tint.a)) {}

void RowShade::Prepare(int first, int count) {
    firstCell_ = static_cast<std::uint32_t>(first) / kLightStep;
    const int cells = (first + count - 1) / kLightStep - static_cast<int>(firstCell_) + 2;
    float r[kMostCells], g[kMostCells], b[kMostCells];
    const Color ambient = row_.ambient();
    std::fill_n(r, cells, ambient.r), std::fill_n(g, cells, ambient.g), std::fill_n(b, cells, ambient.b);
    row_.AddAt(static_cast<float>(firstCell_ * kLightStep) + 0.5f, kLightStep, cells, r, g, b);
    std::int32_t at[kMostCells][3];
    for (int i = 0; i < cells; ++i) {
        at[i][0] = static_cast<std::int32_t>(Fixed(tint_.r * r[i]));
        at[i][1] = static_cast<std::int32_t>(Fixed(tint_.g * g[i]));
        at[i][2] = static_cast<std::int32_t>(Fixed(tint_.b * b[i]));
    }
    for (int i = 0; i + 1 < cells; ++i)
        for (int c = 0; c < 3; ++c) start_[i][c] = at[i][c] * kLightStep + kLightStep / 2, rise_[i][c] = at[i + 1][c] - at[i][c];
}

}  // namespace engine

#include "platform/render/SpanBlending.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace engine {
namespace {
// Four lanes; GCC and Clang make SSE of them on x86 and NEON on ARM.
using Floats = float __attribute__((vector_size(16)));
using Ints = std::int32_t __attribute__((vector_size(16)));
using Words = std::uint32_t __attribute__((vector_size(16)));

constexpr float kInv255 = 1.0f / 255;
constexpr int kStep = RowLight::kLightStep;

// The alpha bytes of two texels read as one 64-bit word, all set (opaque) or none (clear).
constexpr std::uint64_t kAlphaBytes = 0xff000000ff000000, kOpaque = kAlphaBytes, kClear = 0;

// Where the run of texels from i on that are all opaque, or all clear, ends: four at a time, then one by one.
int RunEnd(const std::uint8_t* texels, int i, int count, std::uint64_t alphas) {
    for (; i + 4 <= count; i += 4) {
        std::uint64_t pair[2];
        std::memcpy(pair, texels + i * 4, sizeof pair);
        if ((pair[0] & kAlphaBytes) != alphas || (pair[1] & kAlphaBytes) != alphas) break;
    }
    const std::uint8_t alpha = alphas ? 255 : 0;
    while (i < count && texels[i * 4 + 3] == alpha) ++i;
    return i;
}

struct Light {
    float r, g, b;
};

// The light of pixel x: the constant one, or the row's samples blended.
Light LightOf(const SpanShade& shade, int x) {
    if (!shade.rowLight) return {shade.light.r, shade.light.g, shade.light.b};
    const RowLight& light = *shade.rowLight;
    const int cell = light.CellOf(x);
    const float t = static_cast<float>(x % kStep) / kStep;
    const auto blend = [&](const float* samples) { return samples[cell] + (samples[cell + 1] - samples[cell]) * t; };
    return {blend(light.r()), blend(light.g()), blend(light.b())};
}

void BlendOne(const std::uint8_t* t, std::uint8_t* px, const SpanShade& shade, int x) {
    if (t[3] == 0) return;
    float r = shade.tint.r, g = shade.tint.g, b = shade.tint.b, a = shade.tint.a;
    r *= t[0] * kInv255, g *= t[1] * kInv255, b *= t[2] * kInv255, a *= t[3] * kInv255;
    const Light l = LightOf(shade, x);
    r *= l.r, g *= l.g, b *= l.b;
    if (a >= 1) {
        px[0] = static_cast<std::uint8_t>(std::min(255.0f, r * 255 + 0.5f));
        px[1] = static_cast<std::uint8_t>(std::min(255.0f, g * 255 + 0.5f));
        px[2] = static_cast<std::uint8_t>(std::min(255.0f, b * 255 + 0.5f));
        px[3] = 255;
        return;
    }
    const float keep = 1 - a;
    px[0] = static_cast<std::uint8_t>(std::min(255.0f, r * a * 255 + px[0] * keep + 0.5f));
    px[1] = static_cast<std::uint8_t>(std::min(255.0f, g * a * 255 + px[1] * keep + 0.5f));
    px[2] = static_cast<std::uint8_t>(std::min(255.0f, b * a * 255 + px[2] * keep + 0.5f));
    px[3] = static_cast<std::uint8_t>(std::min(255.0f, a * 255 + px[3] * keep + 0.5f));
}

// Bytes fit signed lanes, whose conversions are single instructions.
inline Floats Channel(Words w, int shift) { return __builtin_convertvector(std::bit_cast<Ints>((w >> shift) & 255u), Floats); }
inline Floats Broadcast(float v) { return Floats{v, v, v, v}; }
// v < 255 ? v : 255 lane by lane, which is what SSE's minimum gives (NaN too) in one instruction.
inline Floats AtMost255(Floats v) {
#if defined(__SSE__)
    return __builtin_ia32_minps(v, Broadcast(255));
#else
    return v < 255.0f ? v : Broadcast(255);
#endif
}
inline Words Byte(Floats v, int shift) { return std::bit_cast<Words>(__builtin_convertvector(AtMost255(v), Ints)) << shift; }

// The light of four pixels of one cell, x the first.
inline Floats CellLight(const float* samples, int cell) {
    const Floats step{0.0f / kStep, 1.0f / kStep, 2.0f / kStep, 3.0f / kStep};
    return Broadcast(samples[cell]) + Broadcast(samples[cell + 1] - samples[cell]) * step;
}

// Four pixels of one light cell, x the first: BlendOne's operations lane by lane. An alpha of 1
// blends to what BlendOne's branch gives, and a texel of no alpha leaves its pixel as it was.
void BlendFour(const std::uint8_t* texels, std::uint8_t* pixels, const SpanShade& shade, int x) {
    Words t, p;
    std::memcpy(&t, texels, sizeof t);
    Floats r = Broadcast(shade.tint.r) * (Channel(t, 0) * kInv255), g = Broadcast(shade.tint.g) * (Channel(t, 8) * kInv255);
    Floats b = Broadcast(shade.tint.b) * (Channel(t, 16) * kInv255), a = Broadcast(shade.tint.a) * (Channel(t, 24) * kInv255);
    if (shade.rowLight) {
        const RowLight& light = *shade.rowLight;
        const int cell = light.CellOf(x);
        r *= CellLight(light.r(), cell), g *= CellLight(light.g(), cell), b *= CellLight(light.b(), cell);
    } else {
        r *= shade.light.r, g *= shade.light.g, b *= shade.light.b;
    }
    std::uint64_t alphas[2];
    std::memcpy(alphas, texels, sizeof alphas);
    if (shade.tint.a == 1 && (alphas[0] & alphas[1] & kAlphaBytes) == kOpaque) {
        // Nothing shows through: what the blend gives with alpha 1, without reading the pixels.
        const Words out = Byte(r * 255 + 0.5f, 0) | Byte(g * 255 + 0.5f, 8) | Byte(b * 255 + 0.5f, 16) | 0xff000000u;
        std::memcpy(pixels, &out, sizeof out);
        return;
    }
    std::memcpy(&p, pixels, sizeof p);
    const Floats keep = 1 - a;
    const Words out = Byte(r * a * 255 + Channel(p, 0) * keep + 0.5f, 0) | Byte(g * a * 255 + Channel(p, 8) * keep + 0.5f, 8) |
                      Byte(b * a * 255 + Channel(p, 16) * keep + 0.5f, 16) | Byte(a * 255 + Channel(p, 24) * keep + 0.5f, 24);
    std::memcpy(pixels, &out, sizeof out);
}

// A part of one cell, `count` texels from lane `lane` on: the other lanes get clear texels, which
// leave their pixels as they were.
void BlendPartOfFour(const std::uint8_t* texels, std::uint8_t* cellPixels, int lane, int count, const SpanShade& shade, int cellX) {
    std::uint8_t staged[kStep * 4] = {};
    std::memcpy(staged + lane * 4, texels, static_cast<std::size_t>(count) * 4);
    BlendFour(staged, cellPixels, shade, cellX);
}
}  // namespace

void RowLight::Prepare(int first, int count) {
    firstCell_ = first / kLightStep;
    const int cells = (first + count - 1) / kLightStep - firstCell_ + 2;
    const Color ambient = row_.ambient();
    std::fill_n(r_, cells, ambient.r), std::fill_n(g_, cells, ambient.g), std::fill_n(b_, cells, ambient.b);
    row_.AddAt(static_cast<float>(firstCell_ * kLightStep) + 0.5f, kLightStep, cells, r_, g_, b_);
}

void BlendSpan(const std::uint8_t* texels, std::uint8_t* pixels, int first, int count, int room, const SpanShade& shade) {
    // Four at a time through whole light cells. A cell the span starts or ends inside goes four at
    // a time too while the row holds all its pixels, else one at a time.
    int i = 0;
    if (const int lane = first % kStep; lane != 0) {
        const int n = std::min(count, kStep - lane);
        if (room >= kStep - lane) BlendPartOfFour(texels, pixels - lane * 4, lane, n, shade, first - lane);
        else for (int k = 0; k < n; ++k) BlendOne(texels + k * 4, pixels + k * 4, shade, first + k);
        i = n;
    }
    for (; i + kStep <= count; i += kStep) BlendFour(texels + i * 4, pixels + i * 4, shade, first + i);
    if (i == count) return;
    if (room - i >= kStep) return BlendPartOfFour(texels + i * 4, pixels + i * 4, 0, count - i, shade, first + i);
    for (; i < count; ++i) BlendOne(texels + i * 4, pixels + i * 4, shade, first + i);
}

void CopySpan(const std::uint8_t* texels, std::uint8_t* pixels, int count) {
    for (int i = 0; i < count;) {
        const std::uint32_t a = texels[i * 4 + 3];
        if (a == 255) {
            const int end = RunEnd(texels, i, count, kOpaque);
            std::memcpy(pixels + i * 4, texels + i * 4, static_cast<std::size_t>(end - i) * 4);
            i = end;
            continue;
        }
        if (a == 0) {
            i = RunEnd(texels, i, count, kClear);
            continue;
        }
        // Edges between: blended by the one formula, untinted and unlit.
        BlendOne(texels + i * 4, pixels + i * 4, SpanShade{{1, 1, 1, 1}}, i);
        ++i;
    }
}

}  // namespace engine

#include "platform/render/SpanBlending.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "platform/render/FourLanes.h"
#include "platform/render/WholeNumbers.h"

namespace engine {
namespace {
using lanes::Broadcast, lanes::Floats, lanes::Ints, lanes::Words;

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
inline Words Byte(Floats v, int shift) {
    return std::bit_cast<Words>(__builtin_convertvector(lanes::AtMost(v, Broadcast(255)), Ints)) << shift;
}

// The tint of a quad in four lanes, and whether it lets nothing through.
struct Tint {
    Floats r, g, b, a;
    bool opaque;
    explicit Tint(const Color& c)
        : r(Broadcast(c.r)), g(Broadcast(c.g)), b(Broadcast(c.b)), a(Broadcast(c.a)), opaque(c.a == 1) {}
};

// The light of four pixels, x the first: the same for all, or blended from a row's samples.
struct ConstantLight {
    Floats r, g, b;
    void Of(int, Floats& lr, Floats& lg, Floats& lb) const { lr = r, lg = g, lb = b; }
};
// The samples are taken out of the row light, where writing pixels cannot change them.
struct SampledLight {
    const float *r, *g, *b;
    int firstPixel;
    explicit SampledLight(const RowLight& light) : r(light.r()), g(light.g()), b(light.b()), firstPixel(light.firstPixel()) {}
    void Of(int x, Floats& lr, Floats& lg, Floats& lb) const {
        const Floats step{0.0f / kStep, 1.0f / kStep, 2.0f / kStep, 3.0f / kStep};
        const int cell = RowLight::CellOf(x, firstPixel);
        const auto blend = [&](const float* samples) {
            return Broadcast(samples[cell]) + Broadcast(samples[cell + 1] - samples[cell]) * step;
        };
        lr = blend(r), lg = blend(g), lb = blend(b);
    }
};

// Four pixels of one light cell, x the first: BlendOne's operations lane by lane. An alpha of 1
// blends to what BlendOne's branch gives, and texels of no alpha leave their pixels as they were.
template <class Light>
inline void BlendFour(const std::uint8_t* texels, std::uint8_t* pixels, const Tint& tint, const Light& light, int x) {
    std::uint64_t alphas[2];
    std::memcpy(alphas, texels, sizeof alphas);
    if (((alphas[0] | alphas[1]) & kAlphaBytes) == kClear) return;
    Words t, p;
    std::memcpy(&t, texels, sizeof t);
    Floats r = tint.r * (Channel(t, 0) * kInv255), g = tint.g * (Channel(t, 8) * kInv255);
    Floats b = tint.b * (Channel(t, 16) * kInv255);
    Floats lr, lg, lb;
    light.Of(x, lr, lg, lb);
    r *= lr, g *= lg, b *= lb;
    if (tint.opaque && (alphas[0] & alphas[1] & kAlphaBytes) == kOpaque) {
        // Nothing shows through: what the blend gives with alpha 1, without reading the pixels.
        const Words out = Byte(r * 255 + 0.5f, 0) | Byte(g * 255 + 0.5f, 8) | Byte(b * 255 + 0.5f, 16) | 0xff000000u;
        std::memcpy(pixels, &out, sizeof out);
        return;
    }
    std::memcpy(&p, pixels, sizeof p);
    const Floats a = tint.a * (Channel(t, 24) * kInv255), keep = 1 - a;
    const Words out = Byte(r * a * 255 + Channel(p, 0) * keep + 0.5f, 0) | Byte(g * a * 255 + Channel(p, 8) * keep + 0.5f, 8) |
                      Byte(b * a * 255 + Channel(p, 16) * keep + 0.5f, 16) | Byte(a * 255 + Channel(p, 24) * keep + 0.5f, 24);
    std::memcpy(pixels, &out, sizeof out);
}

// A part of one cell, `count` texels from lane `lane` on: the other lanes get clear texels, which
// leave their pixels as they were.
template <class Light>
void BlendPartOfFour(const std::uint8_t* texels, std::uint8_t* cellPixels, int lane, int count, const Tint& tint, const Light& light,
                     int cellX) {
    std::uint8_t staged[kStep * 4] = {};
    for (int k = 0; k < count; ++k) std::memcpy(staged + (lane + k) * 4, texels + k * 4, 4);
    BlendFour(staged, cellPixels, tint, light, cellX);
}

// Four at a time through whole light cells. A cell the span starts or ends inside goes four at a
// time too while the row holds all its pixels, else one at a time.
template <class Light>
void BlendCells(const std::uint8_t* texels, std::uint8_t* pixels, int first, int count, int room, const SpanShade& shade,
                const Light& light, bool clearAround) {
    const Tint tint(shade.tint);
    if (const int lane = first % kStep; clearAround) {
        texels -= lane * 4, pixels -= lane * 4, first -= lane, count += lane, room += lane;
        const int cells = (count + kStep - 1) / kStep;
        if (cells * kStep <= room) {
            for (int cell = 0; cell < cells; ++cell) BlendFour(texels + cell * 16, pixels + cell * 16, tint, light, first + cell * kStep);
            return;
        }
    }
    int i = 0;
    if (const int lane = first % kStep; lane != 0) {
        const int n = std::min(count, kStep - lane);
        if (room >= kStep - lane) BlendPartOfFour(texels, pixels - lane * 4, lane, n, tint, light, first - lane);
        else for (int k = 0; k < n; ++k) BlendOne(texels + k * 4, pixels + k * 4, shade, first + k);
        i = n;
    }
    for (; i + kStep <= count; i += kStep) BlendFour(texels + i * 4, pixels + i * 4, tint, light, first + i);
    if (i == count) return;
    if (room - i >= kStep) return BlendPartOfFour(texels + i * 4, pixels + i * 4, 0, count - i, tint, light, first + i);
    for (; i < count; ++i) BlendOne(texels + i * 4, pixels + i * 4, shade, first + i);
}
}  // namespace

void RowLight::LitPixels(int& first, int& last) const {
    first = last = 0;
    if (!row_.lit()) return;
    // Samples lie at the cells' first pixel centres; a pixel blends its cell's sample and the next.
    // Held within a frame's reach, so the pixels of the cells stay within int's range.
    constexpr int kFar = 1 << 26;
    const auto cell = [](float x) { return (x - 0.5f) * (1.0f / kLightStep); };
    const int lowCell = std::clamp(CeilToInt(cell(row_.reachMin())), -kFar, kFar);
    const int highCell = std::clamp(FloorToInt(cell(row_.reachMax())), -kFar, kFar);
    if (lowCell <= highCell) first = (lowCell - 1) * kLightStep, last = (highCell + 1) * kLightStep;
}

void RowLight::Prepare(int first, int count) {
    const int firstCell = first / kLightStep;
    firstPixel_ = firstCell * kLightStep;
    const int cells = (first + count - 1) / kLightStep - firstCell + 2;
    const Color ambient = row_.ambient();
    const Floats r = Broadcast(ambient.r), g = Broadcast(ambient.g), b = Broadcast(ambient.b);
    for (int i = 0; i < cells + 3; i += 4) {
        std::memcpy(r_ + i, &r, sizeof r), std::memcpy(g_ + i, &g, sizeof g), std::memcpy(b_ + i, &b, sizeof b);
    }
    row_.AddAt(firstCell, kLightStep, cells, r_, g_, b_);
}

void BlendSpan(const std::uint8_t* texels, std::uint8_t* pixels, int first, int count, int room, const SpanShade& shade,
               bool clearAround) {
    if (shade.rowLight) return BlendCells(texels, pixels, first, count, room, shade, SampledLight(*shade.rowLight), clearAround);
    const ConstantLight light{Broadcast(shade.light.r), Broadcast(shade.light.g), Broadcast(shade.light.b)};
    BlendCells(texels, pixels, first, count, room, shade, light, clearAround);
}

int ClearRunEnd(const std::uint8_t* texels, int from, int to) { return RunEnd(texels, from, to, kClear); }

int ClearRunStart(const std::uint8_t* texels, int from, int to) {
    for (; to - 4 >= from; to -= 4) {
        std::uint64_t pair[2];
        std::memcpy(pair, texels + (to - 4) * 4, sizeof pair);
        if (((pair[0] | pair[1]) & kAlphaBytes) != kClear) break;
    }
    while (to > from && texels[to * 4 - 1] == 0) --to;
    return to;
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

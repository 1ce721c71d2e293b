#pragma once
#include <cstdint>

#include "platform/math/Vector.h"
#include "platform/render/LightField.h"

namespace engine {

// Blending a row of a picture's texels into a row of the frame, both 8-bit RGBA with straight
// alpha, by the one formula of the rasteriser (all in float):
//   colour = tint * texel / 255 * light, alpha = tint.a * texel.a / 255,
//   pixel  = min(255, colour * alpha * 255 + pixel * (1 - alpha) + 0.5), cut to an integer,
// texels of no alpha leaving the pixel as it is. Four pixels go at once where a row allows, and
// untinted, unlit pictures copy their opaque texels; the result is the same as one at a time.

// The light along part of a row: sampled every kLightStep pixels, blended linearly in between.
class RowLight {
public:
    static constexpr int kLightStep = 4;
    static constexpr int kMostPixels = 256;

    // Takes a quad's light, keeping the room already taken for it.
    void Reset(const LightField& light) { row_.Reset(light); }
    // Starts the row at height y.
    void StartRow(float y) { row_.Start(y); }
    // The pixels [first, last) of the row whose light the point lights may change: elsewhere it is
    // exactly the ambient light. Empty when no point light reaches the row.
    void LitPixels(int& first, int& last) const;
    // Whether a point light reaches the row.
    bool lit() const { return row_.lit(); }
    Color ambient() const { return row_.ambient(); }
    // Works out the samples for the pixels [first, first + count), count at most kMostPixels.
    void Prepare(int first, int count);
    // Where pixel x's cell is among the samples prepared last: its light blends the samples of that
    // place and the next.
    int CellOf(int x) const { return CellOf(x, firstPixel_); }
    // The same for samples prepared from `firstPixel` on (which x is not before).
    static int CellOf(int x, int firstPixel) { return static_cast<int>(static_cast<unsigned>(x - firstPixel) / kLightStep); }
    // Where the first cell prepared starts.
    int firstPixel() const { return firstPixel_; }
    const float* r() const { return r_; }
    const float* g() const { return g_; }
    const float* b() const { return b_; }

private:
    // Room for a sample past the last cell.
    static constexpr int kMostCells = kMostPixels / kLightStep + 2;
    // Samples are set and worked out four at a time, the last four reaching up to three places further.
    static constexpr int kRoomForCells = (kMostCells + 3 + 3) / 4 * 4;

    LightField::Row row_;
    int firstPixel_ = 0;
    float r_[kRoomForCells], g_[kRoomForCells], b_[kRoomForCells];
};

// What a quad brings to each of its pixels: its tint (a quad without a picture has white texels),
// and its light: constant, or along the row.
struct SpanShade {
    Color tint;
    Color light{1, 1, 1, 1};
    const RowLight* rowLight = nullptr;
};

// `count` texels over the pixels from x = first on; the row has `room` pixels from `first` to its end.
// With `clearAround`, the three texels before and after the span may be read and are clear (they
// leave their pixels as they are), so cells the span starts or ends inside are blended whole.
void BlendSpan(const std::uint8_t* texels, std::uint8_t* pixels, int first, int count, int room, const SpanShade& shade,
               bool clearAround);

// Where the run of clear texels from `from` on ends (at most at `to`), and where the run of them that
// ends at `to` starts (at least at `from`).
int ClearRunEnd(const std::uint8_t* texels, int from, int to);
int ClearRunStart(const std::uint8_t* texels, int from, int to);

// The texels as they are: opaque ones copied, clear ones skipped (an untinted, unlit quad).
void CopySpan(const std::uint8_t* texels, std::uint8_t* pixels, int count);

}  // namespace engine

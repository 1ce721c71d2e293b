#pragma once
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/render/Texture.h"

namespace test {

// What assets/scripts/make_videos.py wrote for one clip (assets/videos/clips.json).
struct MadeClip {
    std::string name;
    double seconds = 0;
    std::array<int, 3> firstColour{}, secondColour{};
    double toneHz = 0;
};
struct MadeClips {
    int width = 0, height = 0, fps = 0;
    double toneAmplitude = 0;
    std::vector<MadeClip> clips;
};
void PrintTo(const MadeClip& clip, std::ostream* out);
const MadeClips& VideoManifest();
const MadeClip& ManifestClip(const std::string& name);

// A pixel away from the gliding square: it shows the clip's background colour.
std::array<int, 3> BackgroundPixel(const engine::Texture& texture);
// Within a few steps of yuv rounding.
bool SameColour(const std::array<int, 3>& a, const std::array<int, 3>& b);

// Measures over [from, from + seconds) of the left channel.
// The tone's frequency from zero crossings.
double ToneFrequency(const std::vector<float>& stereo, double from, double seconds);
// The root mean square: a sine of amplitude A gives A / sqrt(2). Steadier than the peak through lossy coding.
float Loudness(const std::vector<float>& stereo, double from, double seconds);

}  // namespace test

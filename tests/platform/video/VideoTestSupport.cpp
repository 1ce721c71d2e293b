/*
 * Supplies the video tests with expected values and with the means to measure actual ones. The
 * manifest is read from JSON once and shared for the rest of the run. The picture helpers take one
 * background pixel and compare colours with a tolerance; the sound helpers work on interleaved
 * stereo samples and look at the left channel.
 */
#include "tests/platform/video/VideoTestSupport.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

namespace test {
namespace {
constexpr int kColourTolerance = 8;

std::array<int, 3> Rgb(const nlohmann::json& v) { return {v[0].get<int>(), v[1].get<int>(), v[2].get<int>()}; }

// Counts sample frames, one left and one right value each, and not video frames. Fractions are cut
// off.
std::size_t FrameAt(double seconds) { return static_cast<std::size_t>(seconds * engine::AudioClip::kMixRate); }
}  // namespace

void PrintTo(const MadeClip& clip, std::ostream* out) { *out << clip.name; }

const MadeClips& VideoManifest() {
    // Built at the first call and kept, so references to its clips stay valid. A file that cannot
    // be read makes the parser throw, and the next call tries again.
    static const MadeClips manifest = [] {
        std::ifstream in(std::string(TUFTKINS_ASSET_DIR) + "/videos/clips.json");
        const auto j = nlohmann::json::parse(in);
        MadeClips m{j["width"], j["height"], j["fps"], j["toneAmplitude"], {}};
        for (const auto& c : j["clips"])
            m.clips.push_back({c["name"], c["seconds"], Rgb(c["firstColour"]), Rgb(c["secondColour"]), c["toneHz"]});
        return m;
    }();
    return manifest;
}

// The name must be one from the manifest, as the search result is dereferenced directly.
const MadeClip& ManifestClip(const std::string& name) {
    const auto& clips = VideoManifest().clips;
    return *std::find_if(clips.begin(), clips.end(), [&](const MadeClip& c) { return c.name == name; });
}

std::array<int, 3> BackgroundPixel(const engine::Texture& texture) {
    // Pixel (16, 16) at four bytes each: in a picture 640 wide that is byte (16 * 640 + 16) * 4 =
    // 41024. Alpha is left out.
    const std::size_t at = (16 * static_cast<std::size_t>(texture.width) + 16) * 4;
    return {texture.rgba[at], texture.rgba[at + 1], texture.rgba[at + 2]};
}

bool SameColour(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(a[i] - b[i]) > kColourTolerance) return false;
    return true;
}

double ToneFrequency(const std::vector<float>& stereo, double from, double seconds) {
    int crossings = 0;
    const std::size_t end = std::min(FrameAt(from + seconds), stereo.size() / 2);
    // Starts one frame late because each sample is compared with the one before it. Zero counts as
    // positive, so touching it from above is no crossing.
    for (std::size_t f = FrameAt(from) + 1; f < end; ++f)
        if ((stereo[f * 2] >= 0) != (stereo[(f - 1) * 2] >= 0)) ++crossings;
    // A period crosses zero twice: 880 crossings in one second make 440 Hz. The whole range must
    // lie within the sound, since the divisor is the requested time.
    return crossings / 2.0 / seconds;
}


float Loudness(const std::vector<float>& stereo, double from, double seconds) {
    double sum = 0;
    const std::size_t begin = FrameAt(from);
    const std::size_t end = std::min(FrameAt(from + seconds), stereo.size() / 2);
    for (std::size_t f = begin; f < end; ++f) sum += static_cast<double>(stereo[f * 2]) * stereo[f * 2];
    // A range that is empty or starts past the end gives 0 instead of a division by zero.
    return end > begin ? static_cast<float>(std::sqrt(sum / static_cast<double>(end - begin))) : 0.0f;
}

}  // namespace test

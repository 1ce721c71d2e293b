#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The sample of channel c (0 or 1) of a frame, reading a mono source on both sides.
float SampleAt(const std::vector<float>& interleaved, int channels, std::size_t frame, int c) {
    return interleaved[frame * channels + (channels == 1 ? 0 : c)];
}

}  // namespace

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, const std::vector<float>& interleaved,
                                                        int channels, int rate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = rate;
    clip->channels = channels;
    if (channels <= 0 || rate <= 0) return clip;
    const std::size_t sourceFrames = interleaved.size() / channels;
    const auto frames = static_cast<std::size_t>(std::llround(static_cast<double>(sourceFrames) * kMixRate / rate));
    clip->samples.resize(frames * kMixChannels);
    const double step = static_cast<double>(rate) / kMixRate;
    // Linear interpolation is enough for the synthesised and speech-band sounds we play.
    for (std::size_t f = 0; f < frames; ++f) {
        const double at = f * step;
        const auto i = static_cast<std::size_t>(at);
        const auto next = std::min(i + 1, sourceFrames - 1);
        const auto t = static_cast<float>(at - i);
        for (int c = 0; c < kMixChannels; ++c) {
            const float a = SampleAt(interleaved, channels, std::min(i, sourceFrames - 1), c);
            const float b = SampleAt(interleaved, channels, next, c);
            clip->samples[f * kMixChannels + c] = a + (b - a) * t;
        }
    }
    return clip;
}

}  // namespace engine

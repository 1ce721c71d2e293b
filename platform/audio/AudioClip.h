#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A sound in memory, converted once to the mixer's format: stereo floats at kMixRate.
struct AudioClip {
    static constexpr int kMixRate = 48000;
    static constexpr int kMixChannels = 2;

    std::string name;
    // The rate and channel count of the source material.
    int frequency = kMixRate;
    int channels = kMixChannels;
    std::vector<float> samples;  // interleaved left, right

    std::size_t frameCount() const { return samples.size() / kMixChannels; }
    // Seconds of sound.
    float length() const { return static_cast<float>(frameCount()) / kMixRate; }

    // Converts interleaved samples of any rate and channel count (one channel is heard on both
    // sides; channels past the second are dropped).
    static std::shared_ptr<const AudioClip> FromSamples(std::string name, const std::vector<float>& interleaved,
                                                        int channels, int rate);
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine

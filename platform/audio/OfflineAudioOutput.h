#pragma once
#include <cstddef>
#include <vector>

#include "platform/audio/AudioOutput.h"

namespace engine {

class VoiceMixer;

// Renders sound on the game clock into memory, so tests can measure what was heard. Keeps at
// least the most recent kKeptSeconds (at most twice that) so long headless runs stay small.
class OfflineAudioOutput : public AudioOutput {
public:
    static constexpr double kKeptSeconds = 30;

    explicit OfflineAudioOutput(VoiceMixer& mixer) : mixer_(mixer) {}
    void Advance(double seconds) override;

    // Interleaved stereo samples rendered since the last Clear.
    const std::vector<float>& samples() const { return samples_; }
    void Clear() { samples_.clear(); }

private:
    VoiceMixer& mixer_;
    std::vector<float> samples_;
    double owedFrames_ = 0;
};

}  // namespace engine

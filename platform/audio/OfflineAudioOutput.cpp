#include "platform/audio/OfflineAudioOutput.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceMixer.h"

namespace engine {

void OfflineAudioOutput::Advance(double seconds) {
    // Fractions of a frame carry over, so any frame rate renders the right number of samples.
    owedFrames_ += seconds * AudioClip::kMixRate;
    const auto frames = static_cast<std::size_t>(owedFrames_ + 1e-6);
    owedFrames_ -= static_cast<double>(frames);
    if (frames == 0) return;
    const std::size_t start = samples_.size();
    samples_.resize(start + frames * AudioClip::kMixChannels);
    mixer_.Render(samples_.data() + start, frames);
    // Trimmed only once twice the kept time has piled up, so the copying stays rare.
    const auto kept = static_cast<std::size_t>(kKeptSeconds * AudioClip::kMixRate) * AudioClip::kMixChannels;
    if (samples_.size() > 2 * kept) samples_.erase(samples_.begin(), samples_.end() - static_cast<std::ptrdiff_t>(kept));
}

}  // namespace engine

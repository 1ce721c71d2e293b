/*
 * Hands out voices and sums the playing ones into an interleaved stereo block. The mixer holds
 * only weak pointers, so a voice leaves the list at the first Render after its last owner drops
 * it. NewVoice and Render take the same mutex, so the list never changes under the mixing loop.
 */
#include "platform/audio/VoiceMixer.h"

#include <algorithm>

namespace engine {

std::shared_ptr<Voice> VoiceMixer::NewVoice() {
    auto voice = std::make_shared<Voice>();
    std::lock_guard lock(mutex_);
    voices_.push_back(voice);
    return voice;
}

void VoiceMixer::Render(float* out, std::size_t frames) {
    std::fill(out, out + frames * AudioClip::kMixChannels, 0.0f);
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [](const std::weak_ptr<Voice>& v) { return v.expired(); });
    for (const auto& weak : voices_)
        if (const auto voice = weak.lock(); voice && voice->playing && !voice->paused && voice->clip)
            Mix(*voice, out, frames);
}

void VoiceMixer::Mix(Voice& voice, float* out, std::size_t frames) {
    const std::vector<float>& samples = voice.clip->samples;
    const std::size_t length = voice.clip->frameCount();
    // The gain climbs in equal steps from the last block's level: from 0 to 1 over 4 frames the
    // factors are 0.25, 0.5, 0.75 and 1.
    const float step = (voice.gain - voice.appliedGain) / static_cast<float>(frames);
    float gain = voice.appliedGain;
    for (std::size_t f = 0; f < frames; ++f) {
        if (voice.position >= length) {
            // An empty clip stops even when looping, since it has no frame 0 to go back to.
            if (!voice.loop || length == 0) {
                voice.playing = false;
                voice.position = 0;
                break;
            }
            voice.position = 0;
        }
        gain += step;
        const float* in = &samples[voice.position * AudioClip::kMixChannels];
        out[f * 2] += in[0] * gain;
        out[f * 2 + 1] += in[1] * gain;
        ++voice.position;
    }
    voice.appliedGain = voice.gain;
    // A one-shot that ended exactly at the block's end stops now, not one block later.
    if (voice.position >= length && !voice.loop) {
        voice.playing = false;
        voice.position = 0;
    }
}

}  // namespace engine

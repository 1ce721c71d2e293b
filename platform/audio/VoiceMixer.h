#pragma once
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace engine {

// What one source is sounding. Written by the main loop and read by the sound thread, always
// under the mixer's lock (see VoiceMixer::With).
struct Voice {
    AudioClipPtr clip;
    std::size_t position = 0;  // frames into the clip
    bool loop = false;
    bool playing = false;
    bool paused = false;
    float gain = 0;         // wanted now
    float appliedGain = 0;  // reached at the end of the last block; ramps hide clicks
};

// Adds up every voice into stereo blocks, in floating point. Render may run on the sound
// device's thread while the main loop changes voices.
class VoiceMixer {
public:
    // The caller owns the voice; it stops sounding when the last owner lets it go.
    std::shared_ptr<Voice> NewVoice();

    // Runs `change` on a voice under the lock.
    template <class F>
    auto With(Voice& voice, F change) {
        std::lock_guard lock(mutex_);
        return change(voice);
    }

    // Writes `frames` stereo frames into `out` (interleaved); silence when nothing plays.
    void Render(float* out, std::size_t frames);

private:
    static void Mix(Voice& voice, float* out, std::size_t frames);
    std::mutex mutex_;
    std::vector<std::weak_ptr<Voice>> voices_;
};

}  // namespace engine

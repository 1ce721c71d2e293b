#pragma once
#include <cstdint>

#include "platform/audio/AudioOutput.h"

namespace engine {

class VoiceMixer;

// Plays the mix through the SDL sound device; the device's thread pulls blocks from the voice
// mixer, which locks against the main loop. Without a device the game runs silent, with a warning.
class SdlAudioOutput : public AudioOutput {
public:
    explicit SdlAudioOutput(VoiceMixer& mixer);
    ~SdlAudioOutput() override;
    void SetPaused(bool paused) override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

private:
    static void Fill(void* self, std::uint8_t* stream, int bytes);
    VoiceMixer& mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace engine

/*
 * Opens the sound device and lets SDL pull mixed blocks from the VoiceMixer through Fill. SDL
 * calls Fill on its own thread, while the game goes on changing voices. A device_ of 0 means there
 * is no device, and the object then stays a silent output.
 */
#include "platform/audio/SdlAudioOutput.h"

#include <SDL.h>

#include "platform/audio/AudioClip.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/log/Log.h"

namespace engine {
namespace {
// About 10 ms at 48 kHz: short enough to follow the frame, long enough not to starve.
constexpr Uint16 kBlockFrames = 512;
}  // namespace

SdlAudioOutput::SdlAudioOutput(VoiceMixer& mixer) : mixer_(mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("No sound: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = AudioClip::kMixRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = AudioClip::kMixChannels;
    wanted.samples = kBlockFrames;
    wanted.callback = &SdlAudioOutput::Fill;
    wanted.userdata = this;
    SDL_AudioSpec got{};
    // The final 0 allows no deviation from the wanted format; SDL converts where the hardware
    // differs, so Fill can count on stereo floats at kMixRate.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &got, 0);
    if (device_ == 0) {
        Log::Warning(std::string("No sound device: ") + SDL_GetError());
        // Undone here because the destructor returns early without a device.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // SDL opens devices paused, so no block is requested before this.
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    if (device_ == 0) return;
    // Closing waits for a running callback, so the mixer outlives every block.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int bytes) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // A stereo float frame takes 8 bytes, so a block of 4096 bytes holds 512 frames.
    const auto frames = static_cast<std::size_t>(bytes) / (sizeof(float) * AudioClip::kMixChannels);
    output->mixer_.Render(reinterpret_cast<float*>(stream), frames);
}

void SdlAudioOutput::SetPaused(bool paused) {
    if (device_ != 0) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine

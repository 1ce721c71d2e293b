#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "platform/app/EngineService.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioOutput.h"
#include "platform/audio/VoiceMixer.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace engine {

class AudioSource;
class OfflineAudioOutput;

// The sound service: clips, the mixer, and the voices of every source. In the render phase of
// each frame it hands every playing source its gain (volume, groups, distance); headless it then
// renders that frame's time of sound into memory, in a window the sound device pulls it.
class AudioSystem : public EngineService {
public:
    AudioSystem(std::filesystem::path soundFolder, bool headless);

    static AudioSystem& Current();
    // For scene fields read by an engine that may have no sound service: throws LoadError then.
    static AudioSystem& ForLoading();

    AudioClipLibrary& clips() { return clips_; }
    AudioMixer& mixer() { return mixer_; }
    VoiceMixer& voices() { return voices_; }
    // The rendered sound when headless; none with a sound device.
    OfflineAudioOutput* offline() const { return offline_; }

    // Where sound is heard from: the main camera; none without a camera (everything is heard at
    // full volume then).
    std::optional<Vector3> ListenerPosition() const;

    void Render() override;
    void ApplicationPaused(bool paused) override;

private:
    friend class AudioSource;
    std::shared_ptr<Voice> Register(AudioSource& source);

    AudioClipLibrary clips_;
    AudioMixer mixer_;
    VoiceMixer voices_;
    std::vector<Ref<AudioSource>> sources_;
    // Declared last: the device stops before the voices it reads go away.
    std::unique_ptr<AudioOutput> output_;
    OfflineAudioOutput* offline_ = nullptr;
};

}  // namespace engine

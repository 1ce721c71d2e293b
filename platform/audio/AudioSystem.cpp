/*
 * Connects sources, voices and the output. A source registers itself in Awake and gets its voice;
 * each Render then passes on current gains and loop flags before it advances the output. Whether
 * sound goes to memory or to a device is settled once, in the constructor.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/audio/SdlAudioOutput.h"
#include "platform/render/Camera.h"
#include "platform/scene/LoadContext.h"

namespace engine {

AudioSystem::AudioSystem(std::filesystem::path soundFolder, bool headless) : clips_(std::move(soundFolder)) {
    if (headless) {
        auto offline = std::make_unique<OfflineAudioOutput>(voices_);
        // Taken before the move empties the local pointer. output_ owns the object, and offline_
        // only gives access to its type.
        offline_ = offline.get();
        output_ = std::move(offline);
    } else {
        output_ = std::make_unique<SdlAudioOutput>(voices_);
    }
}

// Requires an engine that has the sound service; ForLoading is the variant that reports its
// absence.
AudioSystem& AudioSystem::Current() { return *Engine::Current().GetService<AudioSystem>(); }

AudioSystem& AudioSystem::ForLoading() {
    AudioSystem* system = Engine::Current().GetService<AudioSystem>();
    if (!system) throw LoadError("this engine has no sound service");
    return *system;
}

std::shared_ptr<Voice> AudioSystem::Register(AudioSource& source) {
    sources_.emplace_back(&source);
    return voices_.NewVoice();
}

std::optional<Vector3> AudioSystem::ListenerPosition() const {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->transform().position();
}

void AudioSystem::Render() {
    // Must run before the loop, which dereferences each reference without a test.
    std::erase_if(sources_, [](const Ref<AudioSource>& s) { return !s; });
    const std::optional<Vector3> listener = ListenerPosition();
    for (const Ref<AudioSource>& ref : sources_) {
        AudioSource& source = *ref;
        const float gain = source.HeardGain(listener);
        voices_.With(*source.voice_, [&](Voice& v) {
            v.gain = gain;
            v.loop = source.loop;
        });
    }
    // Comes last, so that sound rendered headless uses the gains of this frame.
    output_->Advance(Engine::Current().clock().deltaTime());
}

void AudioSystem::ApplicationPaused(bool paused) { output_->SetPaused(paused); }

}  // namespace engine

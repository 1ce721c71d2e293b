#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/audio/SoundClipAssets.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Transform.h"

namespace engine {
class Routine;
}

// Plays, stops and fades the sources of sound events and drives the mixer's volumes. Lives on the
// boot scene for the whole run, so it exists wherever a sound is played.
class AudioPlayer : public engine::Component, public engine::SingleInstance<AudioPlayer> {
public:
    using SoundEvent = SoundClipAssets::SoundEvent;

    engine::AudioMixer* audioMixer = nullptr;

    static AudioPlayer* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<AudioPlayer> Fields();

    // Each returns the length of the clip the chosen source holds, or 0 when nothing played.
    float PlayClip(SoundEvent& event, engine::Transform* parent);
    float PlayClip(SoundEvent& event, float volume, engine::Transform* parent);
    float PlayClip(SoundEvent& event, int clipIndex, engine::Transform* parent);
    // Always loops; the source is freed after clipLength x loopCount seconds (0: once stopped).
    float PlayClip(SoundEvent& event, bool isLooping, int loopCount, engine::Transform* parent);
    float PlayRandomClip(SoundEvent& event, engine::Transform* parent);

    // Each acts on the event's busy sources, or with a parent on those attached to it only.
    void StopEventSounds(const SoundEvent& event, const engine::Transform* parent = nullptr);
    void FadeOutEventSounds(const SoundEvent& event, const engine::Transform* parent = nullptr);
    void FadeIn(const SoundEvent& event, const engine::Transform* parent = nullptr);
    void ChangeMixerParameter(const std::string& parameterName, float endValue, float duration);

protected:
    void Awake() override;

private:
    struct PlayRequest {
        int clipIndex = 0;
        std::optional<float> volume = std::nullopt;
        bool loop = false;
        int loopCount = 0;  // clip lengths before the source is freed; 0: when it stops
        bool restart = false;  // also when the source plays that clip already
    };
    float Play(SoundEvent& event, const PlayRequest& request, engine::Transform* parent);
    static std::vector<engine::AudioSource*> BusySources(const SoundEvent& event, const engine::Transform* parent);
    // The fade of a source remembers the volume the source had before its first fade.
    float StartFade(engine::AudioSource& source);
    std::string FadeName(const engine::AudioSource& source) const;
    engine::Routine FadeOut(engine::Ref<engine::AudioSource> source, int id, float startVolume, float seconds);
    engine::Routine FadeInFromSilence(engine::Ref<engine::AudioSource> source, int id, float seconds);
    float FrameTime() const;

    std::map<int, float> volumesBeforeFade_;
};

/*
 * Drives one voice of the shared VoiceMixer for a component. Awake obtains the voice, and the
 * playback methods change or read it inside VoiceMixer::With. The clip is handed over only by
 * Play, while gain and loop are refreshed by AudioSystem::Render. Without a sound service voice_
 * stays null, which each method using it checks first.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/scene/Object.h"

namespace engine {

void AudioSource::Awake() {
    system_ = object().engine().GetService<AudioSystem>();
    if (system_) voice_ = system_->Register(*this);
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Play() {
    if (!voice_ || !isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled sound source on " + object().Path());
        return;
    }
    const float gain = HeardGain(system_->ListenerPosition());
    system_->voices().With(*voice_, [&](Voice& v) {
        v.clip = clip;
        v.loop = loop;
        v.position = 0;
        // Playing with no clip set therefore ends whatever the voice was playing.
        v.playing = clip != nullptr;
        v.paused = false;
        // Both gains start equal; later updates from AudioSystem::Render write only gain.
        v.gain = v.appliedGain = gain;
    });
}

void AudioSource::Stop() {
    if (!voice_) return;
    system_->voices().With(*voice_, [](Voice& v) {
        v.playing = false;
        v.paused = false;
        v.position = 0;
    });
}

void AudioSource::Pause() {
    // A stopped voice is not marked as paused.
    if (voice_) system_->voices().With(*voice_, [](Voice& v) { v.paused = v.playing; });
}

void AudioSource::UnPause() {
    if (voice_) system_->voices().With(*voice_, [](Voice& v) { v.paused = false; });
}

bool AudioSource::isPlaying() const {
    return voice_ && system_->voices().With(*voice_, [](Voice& v) { return v.playing && !v.paused; });
}

float AudioSource::time() const {
    if (!voice_) return 0;
    const auto frames = system_->voices().With(*voice_, [](Voice& v) { return v.position; });
    return static_cast<float>(frames) / AudioClip::kMixRate;
}

float AudioSource::HeardGain(const std::optional<Vector3>& listener) const {
    float gain = std::clamp(volume, 0.0f, 1.0f);
    if (system_) gain *= system_->mixer().GainOf(outputAudioMixerGroup);
    if (listener && spatialBlend > 0) {
        const float distance = (transform().position().XY() - listener->XY()).Magnitude();
        // A maxDistance of 0 or less counts as out of range and avoids the division. With
        // maxDistance 20, a distance of 5 gives 0.75, and a spatialBlend of 0.5 then scales the
        // gain by 0.5 + 0.5 * 0.75 = 0.875.
        const float rolloff = maxDistance > 0 ? std::clamp(1 - distance / maxDistance, 0.0f, 1.0f) : 0.0f;
        const float blend = std::clamp(spatialBlend, 0.0f, 1.0f);
        gain *= (1 - blend) + blend * rolloff;
    }
    return gain;
}

}  // namespace engine

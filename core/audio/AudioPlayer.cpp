/*
 * Reduces the different ways of playing an event to one PlayRequest, which Play carries out on a
 * source borrowed from the SoundPooler and then books for return. Stops and fades work on the busy
 * sources the pool reports. A fade runs as a routine named after its source, so fades of different
 * sources run side by side, and volumesBeforeFade_ carries the original volume from one fade to
 * the one that replaces it.
 */
#include "core/audio/AudioPlayer.h"

#include <algorithm>

#include "core/audio/SoundPooler.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioMixerFields.h"
#include "platform/routine/Routine.h"

engine::FieldList<AudioPlayer> AudioPlayer::Fields() {
    return engine::FieldList<AudioPlayer>().Add("audioMixer", &AudioPlayer::audioMixer);
}

void AudioPlayer::Awake() {
    if (!ClaimInstance(this)) return;
    object().DontDestroyOnLoad();
}

float AudioPlayer::PlayClip(SoundEvent& event, engine::Transform* parent) {
    return Play(event, {.loop = event.isLooping}, parent);
}

float AudioPlayer::PlayClip(SoundEvent& event, float volume, engine::Transform* parent) {
    return Play(event, {.volume = volume, .loop = event.isLooping}, parent);
}

float AudioPlayer::PlayClip(SoundEvent& event, int clipIndex, engine::Transform* parent) {
    return Play(event, {.clipIndex = clipIndex, .loop = event.isLooping}, parent);
}

float AudioPlayer::PlayClip(SoundEvent& event, bool /*isLooping*/, int loopCount, engine::Transform* parent) {
    return Play(event, {.loop = true, .loopCount = loopCount}, parent);
}

float AudioPlayer::PlayRandomClip(SoundEvent& event, engine::Transform* parent) {
    const int clipCount = static_cast<int>(event.audioClips.size());
    const int clipIndex = object().engine().app().random().Range(0, clipCount);
    // With restart set, drawing the clip that is already playing starts it over instead of letting
    // it run on.
    return Play(event, {.clipIndex = clipIndex, .loop = event.isLooping, .restart = true}, parent);
}

float AudioPlayer::Play(SoundEvent& event, const PlayRequest& request, engine::Transform* parent) {
    // An event without clips fails even for index 0, since 0 >= 0. Checking before the pool is
    // asked means a bad index takes no source.
    if (request.clipIndex < 0 || request.clipIndex >= static_cast<int>(event.audioClips.size())) {
        engine::Log::Warning("Sound event " + event.eventName + " has no clip " + std::to_string(request.clipIndex));
        return 0;
    }
    SoundPooler* pooler = SoundPooler::Instance();
    engine::AudioSource* source = pooler ? pooler->GetSourceFromPool(event.eventName, parent) : nullptr;
    if (!source) return 0;
    const engine::AudioClipPtr& clip = event.audioClips[static_cast<std::size_t>(request.clipIndex)];
    const float length = clip ? clip->length() : 0;
    // An overtaken source that plays this clip already goes on undisturbed.
    if (!request.restart && source->clip == clip && source->isPlaying()) return length;
    source->clip = clip;
    // Without a requested volume the source keeps the one it has.
    if (request.volume) source->volume = *request.volume;
    source->loop = request.loop;
    source->Play();
    // A 3 second clip with a loopCount of 4 gives a delay of 12 seconds; a count of 0 gives no
    // extra delay.
    pooler->ReturnToPool(source, length * static_cast<float>(request.loopCount));
    return length;
}

std::vector<engine::AudioSource*> AudioPlayer::BusySources(const SoundEvent& event, const engine::Transform* parent) {
    SoundPooler* pooler = SoundPooler::Instance();
    if (!pooler) return {};
    std::vector<engine::AudioSource*> sources = pooler->GetActiveSources(event.eventName);
    // Only sources directly below the parent stay, not those deeper in its hierarchy. The list is
    // a copy, so the pool is not changed.
    if (parent) std::erase_if(sources, [parent](engine::AudioSource* source) { return source->transform().parent() != parent; });
    return sources;
}

void AudioPlayer::StopEventSounds(const SoundEvent& event, const engine::Transform* parent) {
    for (engine::AudioSource* source : BusySources(event, parent)) source->Stop();
}

void AudioPlayer::FadeOutEventSounds(const SoundEvent& event, const engine::Transform* parent) {
    for (engine::AudioSource* source : BusySources(event, parent)) {
        const float startVolume = StartFade(*source);
        StartRoutine(FadeName(*source), FadeOut(source, source->object().GetInstanceID(), startVolume, event.fadeOutTime));
    }
}

void AudioPlayer::FadeIn(const SoundEvent& event, const engine::Transform* parent) {
    for (engine::AudioSource* source : BusySources(event, parent)) {
        StartFade(*source);
        StartRoutine(FadeName(*source), FadeInFromSilence(source, source->object().GetInstanceID(), event.fadeInTime));
    }
}

float AudioPlayer::StartFade(engine::AudioSource& source) {
    // One fade per source: the new one takes over from the running one.
    StopRoutine(FadeName(source));
    // try_emplace keeps an entry that is already there. A source at 0.8 whose fade is replaced at
    // 0.3 still yields 0.8, because the stopped routine never reached its erase; otherwise the
    // half-faded volume would become the one restored later.
    return volumesBeforeFade_.try_emplace(source.object().GetInstanceID(), source.volume).first->second;
}

std::string AudioPlayer::FadeName(const engine::AudioSource& source) const {
    return "Fade" + std::to_string(source.object().GetInstanceID());
}

float AudioPlayer::FrameTime() const { return object().engine().clock().deltaTime(); }

engine::Routine AudioPlayer::FadeOut(engine::Ref<engine::AudioSource> source, int id, float startVolume, float seconds) {
    // A fade time of 0 ends the fade at once.
    while (seconds > 0 && source && source->volume > 0) {
        co_await engine::nextFrame();
        // With a startVolume of 0.8 and a fade of 2 seconds, a frame of 0.5 seconds takes off 0.2.
        // The source is tested again because it may be destroyed during the wait.
        if (source) source->volume = std::max(0.0f, source->volume - startVolume * FrameTime() / seconds);
    }
    // The id is passed in separately so that the entry can be dropped even when the source is
    // gone.
    volumesBeforeFade_.erase(id);
    if (!source) co_return;
    // Stopping comes before the volume is restored, so the sound does not jump back to full
    // loudness at the end.
    source->Stop();
    source->volume = startVolume;
}

engine::Routine AudioPlayer::FadeInFromSilence(engine::Ref<engine::AudioSource> source, int id, float seconds) {
    source->Play();
    source->volume = 0;
    while (seconds > 0 && source && source->volume < 1) {
        co_await engine::nextFrame();
        // The climb is towards 1 whatever the volume was before: over 2 seconds, a frame of 0.5
        // seconds adds 0.25.
        if (source) source->volume = std::min(1.0f, source->volume + FrameTime() / seconds);
    }
    volumesBeforeFade_.erase(id);
    if (source) source->volume = 1;
}

void AudioPlayer::ChangeMixerParameter(const std::string& parameterName, float endValue, float duration) {
    if (audioMixer && !audioMixer->TweenFloat(parameterName, endValue, duration))
        engine::Log::Warning("The mixer has no parameter " + parameterName);
}

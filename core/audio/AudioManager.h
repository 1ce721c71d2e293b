#pragma once
#include <string>

#include "core/audio/SoundClipAssets.h"
#include "platform/scene/Transform.h"

// The front through which the game plays sound events by name. Without the catalogue (the boot
// scene has not run) or without an AudioPlayer every call does nothing and plays return 0.
// Plays return the length in seconds of the clip the chosen source holds.
//
// `parent` is the object that makes the sound; none plays at the world's microphone, or at the
// scene root where no world is loaded.
class AudioManager {
public:
    AudioManager() = delete;

    static float PlaySound(const std::string& eventName, engine::Transform* parent);
    static float PlaySound(const std::string& eventName, float volume, engine::Transform* parent);
    static float PlaySound(const std::string& eventName, int clipIndex, engine::Transform* parent);
    // Loops whatever isLooping says; the source is freed after loopCount clip lengths, or with
    // a loopCount of 0 once it is stopped or faded out.
    static float PlaySound(const std::string& eventName, bool isLooping, int loopCount, engine::Transform* parent);
    // Only the exact argument types above: a double, a bool or a long never slips into the
    // volume or the clip-index form.
    template <class Value>
    static float PlaySound(const std::string& eventName, Value value, engine::Transform* parent) = delete;
    template <class Flag, class Count>
    static float PlaySound(const std::string& eventName, Flag isLooping, Count loopCount, engine::Transform* parent) = delete;

    static float PlayRandomSound(const std::string& eventName, engine::Transform* parent);
    // Stop and fade-out of every busy source of the event; the clip index is not used.
    static void StopSound(const std::string& eventName, int clipIndex = 0);
    static void FadeOutSound(const std::string& eventName, int clipIndex = 0);
    static void FadeOutEventSound(const std::string& eventName);
    // Restarts every busy source of the event and fades it in to full volume.
    static void FadeInEventSound(const std::string& eventName);
    // The same three for the busy sources of the event attached to one parent only, so an
    // object that stops its own sound leaves the same event of others playing.
    static void StopSound(const std::string& eventName, const engine::Transform& parent);
    static void FadeOutEventSound(const std::string& eventName, const engine::Transform& parent);
    static void FadeInEventSound(const std::string& eventName, const engine::Transform& parent);
    static void SetMixerParameter(const std::string& parameterName, float endValue, float duration);
    static bool SoundsLoaded();

private:
    // The event by name; none, with a warning for an unknown name, or silently without catalogue.
    static SoundClipAssets::SoundEvent* GetSoundEvent(const std::string& eventName);
};

/*
 * Turns an event name into a catalogue entry and hands it to the audio player. Plays, stops and
 * fades look the name up with GetSoundEvent, then pass the result to Played, which runs the given
 * lambda only when both event and player exist. The lookup comes first, so an unknown name is
 * logged even when there is no player. The only state written here is the eventID in the catalogue
 * entry.
 */
#include "core/audio/AudioManager.h"

#include "core/audio/AudioPlayer.h"
#include "platform/log/Log.h"

namespace {
// Forwards to the player when both the event and the player exist; 0 otherwise.
template <class Call>
float Played(SoundClipAssets::SoundEvent* event, Call call) {
    AudioPlayer* player = AudioPlayer::Instance();
    return event && player ? call(*player, *event) : 0.0f;
}
}  // namespace

// Scans in catalogue order, so of two events with the same name the first one wins. The pointer
// leads into the catalogue's own vector and must not be kept across changes to that vector.
SoundClipAssets::SoundEvent* AudioManager::GetSoundEvent(const std::string& eventName) {
    SoundClipAssets* catalogue = SoundClipAssets::Instance();
    if (!catalogue) return nullptr;
    auto& events = catalogue->GetAllEvents();
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].eventName != eventName) continue;
        events[i].eventID = static_cast<int>(i);
        engine::Log::Editor("[EDITOR]) Fetching event sound with name: " + eventName + ":" + std::to_string(i));
        return &events[i];
    }
    engine::Log::Warning("Sound event not found: " + eventName);
    return nullptr;
}

float AudioManager::PlaySound(const std::string& eventName, engine::Transform* parent) {
    return Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.PlayClip(e, parent); });
}

// The type of the middle argument picks the form: 0.5f plays clip 0 at volume 0.5, while 1 plays
// the second clip at the volume the source already has.
float AudioManager::PlaySound(const std::string& eventName, float volume, engine::Transform* parent) {
    return Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.PlayClip(e, volume, parent); });
}

float AudioManager::PlaySound(const std::string& eventName, int clipIndex, engine::Transform* parent) {
    return Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.PlayClip(e, clipIndex, parent); });
}

float AudioManager::PlaySound(const std::string& eventName, bool isLooping, int loopCount, engine::Transform* parent) {
    return Played(GetSoundEvent(eventName),
                  [&](AudioPlayer& p, auto& e) { return p.PlayClip(e, isLooping, loopCount, parent); });
}

float AudioManager::PlayRandomSound(const std::string& eventName, engine::Transform* parent) {
    return Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.PlayRandomClip(e, parent); });
}

void AudioManager::StopSound(const std::string& eventName, int /*clipIndex*/) {
    // Played needs a float from its lambda, so the comma expression runs the void call and yields
    // 0.
    Played(GetSoundEvent(eventName), [](AudioPlayer& p, auto& e) { return p.StopEventSounds(e), 0.0f; });
}

void AudioManager::FadeOutSound(const std::string& eventName, int /*clipIndex*/) { FadeOutEventSound(eventName); }

void AudioManager::FadeOutEventSound(const std::string& eventName) {
    Played(GetSoundEvent(eventName), [](AudioPlayer& p, auto& e) { return p.FadeOutEventSounds(e), 0.0f; });
}

void AudioManager::FadeInEventSound(const std::string& eventName) {
    Played(GetSoundEvent(eventName), [](AudioPlayer& p, auto& e) { return p.FadeIn(e), 0.0f; });
}

void AudioManager::StopSound(const std::string& eventName, const engine::Transform& parent) {
    Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.StopEventSounds(e, &parent), 0.0f; });
}

void AudioManager::FadeOutEventSound(const std::string& eventName, const engine::Transform& parent) {
    Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.FadeOutEventSounds(e, &parent), 0.0f; });
}

void AudioManager::FadeInEventSound(const std::string& eventName, const engine::Transform& parent) {
    Played(GetSoundEvent(eventName), [&](AudioPlayer& p, auto& e) { return p.FadeIn(e, &parent), 0.0f; });
}

// Needs only the player, not the catalogue, and does nothing without one.
void AudioManager::SetMixerParameter(const std::string& parameterName, float endValue, float duration) {
    if (AudioPlayer* player = AudioPlayer::Instance()) player->ChangeMixerParameter(parameterName, endValue, duration);
}

// Tells only that the catalogue exists; it may hold no events, and the player is not checked.
bool AudioManager::SoundsLoaded() { return SoundClipAssets::Instance() != nullptr; }

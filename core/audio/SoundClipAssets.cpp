/*
 * Describes to the scene loader how the list of sound events is filled, and keeps that list alive
 * across scene loads. SoundPooler copies the list in its own Awake, so the catalogue must have
 * claimed its instance by then.
 */
#include "core/audio/SoundClipAssets.h"

#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioMixerFields.h"
#include "platform/scene/Object.h"

// The table is built on the first call and shared afterwards. eventID is left out because lookups
// write it at run time.
const engine::FieldList<SoundClipAssets::SoundEvent>& engine::StructFields<SoundClipAssets::SoundEvent>::Get() {
    using Event = SoundClipAssets::SoundEvent;
    static const auto fields = engine::FieldList<Event>()
                                   .Add("eventName", &Event::eventName)
                                   .Add("isLooping", &Event::isLooping)
                                   .Add("audioClips", &Event::audioClips)
                                   .Add("maxInstances", &Event::maxInstances)
                                   .Add("overtake", &Event::overtake)
                                   .Add("mixerGroup", &Event::mixerGroup)
                                   .Add("volume", &Event::volume)
                                   .Add("fadeInTime", &Event::fadeInTime)
                                   .Add("fadeOutTime", &Event::fadeOutTime);
    return fields;
}

engine::FieldList<SoundClipAssets> SoundClipAssets::Fields() {
    return engine::FieldList<SoundClipAssets>().Add("soundEvents", &SoundClipAssets::soundEvents);
}

void SoundClipAssets::Awake() {
    if (!ClaimInstance(this)) return;
    object().DontDestroyOnLoad();
}

// Unlike the lookup in AudioManager, this one neither writes eventID nor logs a miss.
SoundClipAssets::SoundEvent* SoundClipAssets::GetSoundEvent(const std::string& name) {
    for (SoundEvent& event : soundEvents)
        if (event.eventName == name) return &event;
    return nullptr;
}

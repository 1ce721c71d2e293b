#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/EnumNames.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"

// The catalogue of sound events, set in the boot scene and kept for the whole run. Every sound
// of the game is played by the name of one of these events.
class SoundClipAssets : public engine::Component, public engine::SingleInstance<SoundClipAssets> {
public:
    // Which busy source a full pool hands out.
    enum class OvertakeType { LastSound = 0, FirstSound = 1 };

    struct SoundEvent {
        std::string eventName;
        int eventID = 0;  // written by each lookup; only the editor log reads it
        bool isLooping = false;
        std::vector<engine::AudioClipPtr> audioClips;
        int maxInstances = 1;
        OvertakeType overtake = OvertakeType::LastSound;
        engine::AudioMixerGroup* mixerGroup = nullptr;
        float volume = 1;
        float fadeInTime = 0;
        float fadeOutTime = 0;
    };

    std::vector<SoundEvent> soundEvents;

    static SoundClipAssets* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<SoundClipAssets> Fields();

    // The first event of that name, or none.
    SoundEvent* GetSoundEvent(const std::string& name);
    std::vector<SoundEvent>& GetAllEvents() { return soundEvents; }

protected:
    void Awake() override;
};

template <>
struct engine::EnumTraits<SoundClipAssets::OvertakeType> {
    static constexpr std::array<std::string_view, 2> names{"LastSound", "FirstSound"};
};

template <>
struct engine::StructFields<SoundClipAssets::SoundEvent> {
    static const engine::FieldList<SoundClipAssets::SoundEvent>& Get();
};

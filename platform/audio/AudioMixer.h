#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

// One output of the mixer; sources play into a group, groups into their parent, up to "Master".
struct AudioMixerGroup {
    std::string name;
    AudioMixerGroup* parent = nullptr;
    float volumeDecibels = 0;
};

// The game's mixer: "Master" with the groups "Music", "SoundEffects", "Tools" and "Placement"
// under it, and one exposed volume parameter in decibels per group ("masterVolume", "musicVolume",
// "sfxVolume", "toolsVolume", "placementVolume"; 0 is full volume, -80 silence).
class AudioMixer {
public:
    static constexpr const char* kName = "MainMixer";

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    const std::string& name() const { return name_; }
    // None for a name the mixer does not have.
    AudioMixerGroup* FindGroup(const std::string& groupName) const;
    AudioMixerGroup& master() const { return *groups_.front(); }
    // The linear gain of a group: its volume times its parents' (none is the master).
    float GainOf(const AudioMixerGroup* group) const;

    // False for an unknown parameter. Values are kept within -80 and +20 decibels.
    bool SetFloat(const std::string& parameter, float decibels);
    bool GetFloat(const std::string& parameter, float& decibels) const;
    // Moves a parameter from its current value over `seconds`; a new tween of the same parameter
    // replaces the running one where it stands.
    bool TweenFloat(const std::string& parameter, float toDecibels, float seconds, Ease ease = Ease::Linear);
    // Every parameter back to 0 dB, running tweens stopped.
    void ResetParameters();
    std::vector<std::string> ParameterNames() const;

private:
    AudioMixerGroup* AddGroup(std::string groupName, AudioMixerGroup* parent, std::string parameter);
    std::string name_ = kName;
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::map<std::string, AudioMixerGroup*> parameters_;
    std::map<std::string, TweenHandle> tweens_;
};

}  // namespace engine

/*
 * Keeps a tree of volume groups in decibels and turns it into linear gains. A group is found by
 * its own name or through its parameter's name, and both lead to the same stored volume, which
 * GainOf reads. Tweens write through SetFloat, so its limits hold for moving values too.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>

#include "platform/audio/Decibels.h"
#include "platform/tween/Tweens.h"

namespace engine {
namespace {
constexpr float kLoudestDecibels = 20;
}

// Master comes first: master() returns the front of groups_, and the others take it as their
// parent.
AudioMixer::AudioMixer() {
    AudioMixerGroup* master = AddGroup("Master", nullptr, "masterVolume");
    AddGroup("Music", master, "musicVolume");
    AddGroup("SoundEffects", master, "sfxVolume");
    AddGroup("Tools", master, "toolsVolume");
    AddGroup("Placement", master, "placementVolume");
}

AudioMixerGroup* AudioMixer::AddGroup(std::string groupName, AudioMixerGroup* parent, std::string parameter) {
    // Each group has its own allocation, so pointers held by children, parameters_ and callers
    // survive when the vector grows.
    groups_.push_back(std::make_unique<AudioMixerGroup>(AudioMixerGroup{std::move(groupName), parent, 0}));
    parameters_[std::move(parameter)] = groups_.back().get();
    return groups_.back().get();
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& groupName) const {
    for (const auto& g : groups_)
        if (g->name == groupName) return g.get();
    return nullptr;
}

float AudioMixer::GainOf(const AudioMixerGroup* group) const {
    if (!group) group = &master();
    float gain = 1;
    // Gains multiply where decibels add: a group at -20 under a master at -20 gives 0.1 * 0.1 =
    // 0.01.
    for (; group; group = group->parent) gain *= DecibelsToGain(group->volumeDecibels);
    return gain;
}

bool AudioMixer::SetFloat(const std::string& parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    it->second->volumeDecibels = std::clamp(decibels, kSilentDecibels, kLoudestDecibels);
    return true;
}

bool AudioMixer::GetFloat(const std::string& parameter, float& decibels) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    decibels = it->second->volumeDecibels;
    return true;
}

bool AudioMixer::TweenFloat(const std::string& parameter, float toDecibels, float seconds, Ease ease) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return false;
    AudioMixerGroup* group = it->second;
    // Stopped first, or the old tween would go on writing the same volume as the new one.
    tweens_[parameter].Kill();
    tweens_[parameter] = Tweens::Value(
                             nullptr, [group] { return group->volumeDecibels; },
                             [this, parameter](float db) { SetFloat(parameter, db); }, toDecibels, seconds)
                             .SetEase(ease);
    return true;
}

void AudioMixer::ResetParameters() {
    // Stopped before the volumes are set, as a running tween would overwrite the 0.
    for (auto& [parameter, tween] : tweens_) tween.Kill();
    tweens_.clear();
    for (const auto& g : groups_) g->volumeDecibels = 0;
}

std::vector<std::string> AudioMixer::ParameterNames() const {
    std::vector<std::string> names;
    for (const auto& [parameter, group] : parameters_) names.push_back(parameter);
    return names;
}

}  // namespace engine

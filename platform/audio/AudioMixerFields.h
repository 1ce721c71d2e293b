#pragma once
#include "platform/audio/AudioMixer.h"
#include "platform/scene/FieldReader.h"

namespace engine {

// In a scene file: a mixer group by name ("Music", "SoundEffects", "Tools", "Master"), or null.
template <>
struct FieldReader<AudioMixerGroup*> {
    static void Read(AudioMixerGroup*& out, const nlohmann::json& v, LoadContext& ctx);
};

// In a scene file: the mixer by name ("MainMixer"), or null.
template <>
struct FieldReader<AudioMixer*> {
    static void Read(AudioMixer*& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

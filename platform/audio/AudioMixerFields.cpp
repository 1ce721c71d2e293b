/*
 * Turns names in scene data into pointers to the audio system's mixer or one of its groups. Both
 * readers clear the target first, take null as none, and throw LoadError for a value that is not a
 * string or a name that is not found. The pointers are borrowed; the mixer keeps ownership of its
 * groups.
 */
#include "platform/audio/AudioMixerFields.h"

#include "platform/audio/AudioSystem.h"
#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {
std::string NameOrThrow(const nlohmann::json& v, const char* what) {
    if (!v.is_string()) throw LoadError(std::string("expected ") + what + " name, found " + JsonTypeName(v));
    return v.get<std::string>();
}
}  // namespace

void FieldReader<AudioMixerGroup*>::Read(AudioMixerGroup*& out, const nlohmann::json& v, LoadContext&) {
    out = nullptr;
    if (v.is_null()) return;
    const std::string name = NameOrThrow(v, "a mixer group");
    out = AudioSystem::ForLoading().mixer().FindGroup(name);
    if (!out) throw LoadError("no mixer group \"" + ShownText(name) + "\"");
}

void FieldReader<AudioMixer*>::Read(AudioMixer*& out, const nlohmann::json& v, LoadContext&) {
    out = nullptr;
    if (v.is_null()) return;
    const std::string name = NameOrThrow(v, "a mixer");
    AudioMixer& mixer = AudioSystem::ForLoading().mixer();
    if (name != mixer.name()) throw LoadError("no mixer \"" + ShownText(name) + "\"");
    out = &mixer;
}

}  // namespace engine

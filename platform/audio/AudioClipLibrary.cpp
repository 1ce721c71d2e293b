/*
 * Hands out sound clips by name: the first request reads a file, while later ones, from code or
 * scene fields, are served from a map that Add fills too.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <stdexcept>

#include "platform/audio/AudioSystem.h"
#include "platform/audio/WavFile.h"
#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {

AudioClipPtr AudioClipLibrary::Get(const std::string& name) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    AudioClipPtr clip;
    try {
        const auto file = AssetFile(folder_, name, ".wav");
        if (!file) throw std::runtime_error("not a plain name");
        clip = ReadWavFile(*file, name);
    } catch (const std::runtime_error& e) {
        Log::Warning("Sound clip \"" + ShownText(name) + "\" cannot be read: " + e.what());
    }
    // A failed read is stored too, as null, so asking again neither opens the file nor logs a
    // second warning.
    clips_[name] = clip;
    return clip;
}

// Replaces an entry already under that name, even a remembered failure; clip must not be null.
void AudioClipLibrary::Add(AudioClipPtr clip) {
    const std::string name = clip->name;
    clips_[name] = std::move(clip);
}

void FieldReader<AudioClipPtr>::Read(AudioClipPtr& out, const nlohmann::json& v, LoadContext&) {
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a sound clip name, found ") + JsonTypeName(v));
    out = AudioSystem::ForLoading().clips().Get(v.get<std::string>());
    if (!out) throw LoadError("no sound clip \"" + ShownText(v.get<std::string>()) + "\"");
}

}  // namespace engine

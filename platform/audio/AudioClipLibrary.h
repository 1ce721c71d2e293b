#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/scene/FieldReader.h"

namespace engine {

// Clips by name from assets/sounds/ (NAME.wav), each read once. A name without a readable file
// gives none and one warning.
class AudioClipLibrary {
public:
    explicit AudioClipLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    AudioClipPtr Get(const std::string& name);
    // A clip made in memory (a video's sound track, a test tone) under its name.
    void Add(AudioClipPtr clip);

private:
    std::filesystem::path folder_;
    std::map<std::string, AudioClipPtr> clips_;
};

// In a scene file: the clip's name, or null.
template <>
struct FieldReader<AudioClipPtr> {
    static void Read(AudioClipPtr& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

#pragma once
#include <filesystem>
#include <map>
#include <string>

#include "platform/render/Sprite.h"
#include "platform/scene/FieldReader.h"

namespace engine {

// Sprites by name from assets/sprites/ (NAME.svg or NAME.png), each read once. A name that has
// no file gives a "missing" sprite, drawn as a labelled box, and one warning.
class SpriteLibrary {
public:
    explicit SpriteLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {}

    SpritePtr Get(const std::string& name);
    // A sprite made in memory (a video texture, a test picture) under a name.
    void Add(SpritePtr sprite);

private:
    SpritePtr Load(const std::string& name) const;
    std::filesystem::path folder_;
    std::map<std::string, SpritePtr> sprites_;
};

// In a scene file: the sprite's name, or null.
template <>
struct FieldReader<SpritePtr> {
    static void Read(SpritePtr& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

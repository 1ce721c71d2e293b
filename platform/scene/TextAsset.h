#pragma once
#include <memory>
#include <string>

#include "platform/scene/FieldReader.h"

namespace engine {

// A text file of assets/text/ (NAME.tsv), read whole and byte for byte: line ends stay as the
// file has them.
struct TextAsset {
    std::string name;
    std::string text;

    // None (with a warning naming the file) when there is no such file or it cannot be read.
    static std::shared_ptr<const TextAsset> Find(const std::string& name);
    // Text made in memory under a name, as a file would give it.
    static std::shared_ptr<const TextAsset> FromText(std::string name, std::string text);
};

using TextAssetPtr = std::shared_ptr<const TextAsset>;

// In a scene file: the text asset's name, or null. A name without a file is a load error.
template <>
struct FieldReader<TextAssetPtr> {
    static void Read(TextAssetPtr& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

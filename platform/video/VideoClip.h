#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/FieldReader.h"

namespace engine {

// A video file of assets/videos/ (NAME.mp4), named as scenes name it.
struct VideoClip {
    std::string name;
    std::filesystem::path file;

    // None (with a warning) when there is no such file.
    static std::shared_ptr<const VideoClip> Find(const std::string& name);
};

using VideoClipPtr = std::shared_ptr<const VideoClip>;

// In a scene file: the clip's name, or null.
template <>
struct FieldReader<VideoClipPtr> {
    static void Read(VideoClipPtr& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

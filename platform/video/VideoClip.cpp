/*
 * Turns a clip name into the path of an existing file; the video itself is not opened here.
 */
#include "platform/video/VideoClip.h"

#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace engine {

std::shared_ptr<const VideoClip> VideoClip::Find(const std::string& name) {
    // The folder comes from the current engine's configuration, so an engine has to exist before a
    // clip is looked up.
    const std::filesystem::path file = Engine::Current().config().assetFolder / "videos" / (name + ".mp4");
    if (!std::filesystem::is_regular_file(file)) {
        Log::Warning("No video clip \"" + name + "\" (" + file.string() + ")");
        return nullptr;
    }
    return std::make_shared<VideoClip>(VideoClip{name, file});
}

void FieldReader<VideoClipPtr>::Read(VideoClipPtr& out, const nlohmann::json& v, LoadContext&) {
    // Clearing first means that a null or a failed read leaves no earlier clip behind.
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a video clip name, found ") + JsonTypeName(v));
    out = VideoClip::Find(v.get<std::string>());
    // Find only warns about a missing file; a scene that names one fails to load.
    if (!out) throw LoadError("no video clip \"" + v.get<std::string>() + "\"");
}

}  // namespace engine

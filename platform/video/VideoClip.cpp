/*
 * Resolves a clip name to an .mp4 file in the videos asset folder and reads such names from scene
 * fields. A clip holds just its name and path; decoding happens elsewhere.
 */
#include "platform/video/VideoClip.h"

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {

std::shared_ptr<const VideoClip> VideoClip::Find(const std::string& name) {
    const auto file = AssetFile(Engine::Current().config().assetFolder / "videos", name, ".mp4");
    if (!file || !IsRegularFile(*file)) {
        Log::Warning("No video clip \"" + ShownText(name) + "\"" + (file ? " (" + file->string() + ")" : ""));
        return nullptr;
    }
    // Each call makes a new object, so clips found twice under one name differ as pointers.
    return std::make_shared<VideoClip>(VideoClip{name, *file});
}

void FieldReader<VideoClipPtr>::Read(VideoClipPtr& out, const nlohmann::json& v, LoadContext&) {
    // Cleared first, so null or a failed read leaves no earlier clip behind.
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a video clip name, found ") + JsonTypeName(v));
    out = VideoClip::Find(v.get<std::string>());
    if (!out) throw LoadError("no video clip \"" + ShownText(v.get<std::string>()) + "\"");
}

}  // namespace engine

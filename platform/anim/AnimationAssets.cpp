/*
 * Finds animation data by name, for scene fields and for direct callers. A field reader asks the
 * current engine's service, which answers from its cache or else parses registered text or a file
 * and remembers the outcome. A failed parse is logged and becomes null, which the field readers
 * turn into a LoadError.
 */
#include "platform/anim/AnimationAssets.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace engine {
namespace {

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("no such file");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The member pointer picks Controller or Skeleton, so both field types follow the same rules. The
// field is cleared first, so null in the data, or an error, leaves it empty.
template <class T>
void ReadByName(std::shared_ptr<const T>& out, const nlohmann::json& v, std::shared_ptr<const T> (AnimationAssets::*get)(const std::string&)) {
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a data file name, found ") + JsonTypeName(v));
    auto* assets = Engine::Current().GetService<AnimationAssets>();
    if (!assets) throw LoadError("this engine has no animation service");
    out = (assets->*get)(v.get<std::string>());
    if (!out) throw LoadError("no animation data \"" + v.get<std::string>() + "\"");
}

}  // namespace

AnimationAssets& AnimationAssets::Current() { return *Engine::Current().GetService<AnimationAssets>(); }

template <class T>
std::shared_ptr<const T> AnimationAssets::Load(Cache<T>& cache, const std::string& name) {
    // A remembered null counts as found too, so a broken file is read and logged once, not on each
    // request.
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    const std::filesystem::path file = folder_ / cache.kind / (name + ".json");
    std::shared_ptr<const T> data;
    try {
        auto text = cache.texts.find(name);
        // Registered text wins over a file of the same name, which is then not opened.
        const auto json = nlohmann::json::parse(text != cache.texts.end() ? text->second : ReadText(file));
        data = T::Parse(name, json, Engine::Current().sprites());
    } catch (const std::exception& e) {
        Log::Error("Animation data " + file.string() + ": " + e.what());
    }
    cache.loaded[name] = data;
    return data;
}

AnimatorControllerPtr AnimationAssets::Controller(const std::string& name) { return Load(controllers_, name); }
SkeletonDataPtr AnimationAssets::Skeleton(const std::string& name) { return Load(skeletons_, name); }

void AnimationAssets::RegisterControllerText(const std::string& name, std::string json) {
    controllers_.texts[name] = std::move(json);
    // Without this the next request would still get the data parsed earlier. Holders of the old
    // pointer keep the old data.
    controllers_.loaded.erase(name);
}

void AnimationAssets::RegisterSkeletonText(const std::string& name, std::string json) {
    skeletons_.texts[name] = std::move(json);
    skeletons_.loaded.erase(name);
}

void FieldReader<AnimatorControllerPtr>::Read(AnimatorControllerPtr& out, const nlohmann::json& v, LoadContext&) {
    ReadByName(out, v, &AnimationAssets::Controller);
}

void FieldReader<SkeletonDataPtr>::Read(SkeletonDataPtr& out, const nlohmann::json& v, LoadContext&) {
    ReadByName(out, v, &AnimationAssets::Skeleton);
}

}  // namespace engine

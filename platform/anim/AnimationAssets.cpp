/*
 * Turns names into shared, read-only animation data. Scene fields pass through ReadByName to
 * Controller or Skeleton, and both rely on Load, which tries the cache, then registered text, then
 * the file. Load logs a failure and gives null; ReadByName turns that null into a LoadError, so a
 * scene cannot quietly name broken data.
 */
#include "platform/anim/AnimationAssets.h"

#include <stdexcept>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {

template <class T>
void ReadByName(std::shared_ptr<const T>& out, const nlohmann::json& v, std::shared_ptr<const T> (AnimationAssets::*get)(const std::string&)) {
    // Cleared first, so neither a null nor an error below leaves the old data in place.
    out.reset();
    if (v.is_null()) return;
    if (!v.is_string()) throw LoadError(std::string("expected a data file name, found ") + JsonTypeName(v));
    auto* assets = Engine::Current().GetService<AnimationAssets>();
    if (!assets) throw LoadError("this engine has no animation service");
    out = (assets->*get)(v.get<std::string>());
    if (!out) throw LoadError("no animation data \"" + ShownText(v.get<std::string>()) + "\"");
}

}  // namespace

// The engine must already have this service, as the pointer is not checked here.
AnimationAssets& AnimationAssets::Current() { return *Engine::Current().GetService<AnimationAssets>(); }

template <class T, class Parse>
std::shared_ptr<const T> AnimationAssets::Load(Cache<T>& cache, const std::string& name, Parse parse) {
    // A stored null counts as found, so a name that failed is neither read nor logged again until
    // text is registered for it.
    if (auto it = cache.loaded.find(name); it != cache.loaded.end()) return it->second;
    const std::string shown = std::string(cache.kind) + "/" + ShownText(name) + ".json";
    std::shared_ptr<const T> data;
    const auto text = cache.texts.find(name);
    const auto file = AssetFile(folder_ / cache.kind, name, ".json");
    Checked<nlohmann::json> json;
    if (text != cache.texts.end())
        json = ParseOutsideJson(text->second);
    else if (file)
        json = ReadOutsideJsonFile(*file);
    else
        json.problem = "not a plain name";
    try {
        // With no value, the reader's own problem stays for the log; an exception from the parser
        // replaces it.
        if (json.value) data = parse(name, *json.value);
    } catch (const std::exception& e) {
        json.problem = e.what();
    }
    if (!data) Log::Error("Animation data " + shown + ": " + json.problem);
    cache.loaded[name] = data;
    return data;
}

AnimatorControllerPtr AnimationAssets::Controller(const std::string& name) {
    return Load(controllers_, name, [](const std::string& file, const nlohmann::json& json) {
        return AnimatorController::Parse(file, json, Engine::Current().sprites());
    });
}

SkeletonDataPtr AnimationAssets::Skeleton(const std::string& name) { return Load(skeletons_, name, &SkeletonData::Parse); }

void AnimationAssets::RegisterControllerText(const std::string& name, std::string json) {
    controllers_.texts[name] = std::move(json);
    // Drops the cached result, even a failed one, so the next request parses the new text.
    // Pointers already handed out keep the old data.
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

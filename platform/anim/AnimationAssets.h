#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/SkeletonData.h"
#include "platform/app/EngineService.h"
#include "platform/scene/FieldReader.h"

namespace engine {

// Animation data by name, each file read once: controllers from assets/anim/controllers/ and
// skeletons from assets/anim/skeletons/. A missing or broken file is one logged error and gives
// none. Tests register text under a name instead of a file.
class AnimationAssets : public EngineService {
public:
    explicit AnimationAssets(std::filesystem::path folder) : folder_(std::move(folder)) {}
    static AnimationAssets& Current();

    AnimatorControllerPtr Controller(const std::string& name);
    SkeletonDataPtr Skeleton(const std::string& name);
    void RegisterControllerText(const std::string& name, std::string json);
    void RegisterSkeletonText(const std::string& name, std::string json);

private:
    template <class T>
    struct Cache {
        const char* kind;
        std::map<std::string, std::shared_ptr<const T>> loaded;
        std::map<std::string, std::string> texts;
    };
    // `parse` turns the file's JSON into the data.
    template <class T, class Parse>
    std::shared_ptr<const T> Load(Cache<T>& cache, const std::string& name, Parse parse);

    std::filesystem::path folder_;
    Cache<AnimatorController> controllers_{"controllers", {}, {}};
    Cache<SkeletonData> skeletons_{"skeletons", {}, {}};
};

// In a scene file: the data file's name, or null.
template <>
struct FieldReader<AnimatorControllerPtr> {
    static void Read(AnimatorControllerPtr& out, const nlohmann::json& v, LoadContext& ctx);
};
template <>
struct FieldReader<SkeletonDataPtr> {
    static void Read(SkeletonDataPtr& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

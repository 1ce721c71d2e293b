#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/scene/LoadContext.h"
#include "platform/scene/ObjectDescription.h"

namespace engine {

class Engine;
class Scene;
class Transform;

// Reads scene and template files (their format is in docs/scenes.md) into descriptions, and builds
// objects from descriptions: first every object and component, then the fields and references,
// then, in file order, each object's creation and enabling calls.
class SceneBuilder {
public:
    // The root descriptions of a document; none (with an error) when its shape is wrong.
    static std::optional<std::vector<ObjectDescriptionPtr>> Parse(const nlohmann::json& document, const std::string& file);
    // The text or file read as outside JSON (platform/outside/OutsideInput.h), then Parse.
    static std::optional<std::vector<ObjectDescriptionPtr>> ParseText(std::string_view text, const std::string& file);
    static std::optional<std::vector<ObjectDescriptionPtr>> ParseFile(const std::filesystem::path& path, const std::string& file);

    // Builds the roots into the scene (under parent, when given) and returns the root objects.
    static std::vector<Object*> Build(Engine& engine, const std::vector<ObjectDescriptionPtr>& roots, Scene& scene,
                                      Transform* parent, const std::shared_ptr<LoadScope>& scope);

private:
    struct Made;
    static void MakeObjects(Engine& engine, const ObjectDescriptionPtr& d, Scene& scene, Transform* parent,
                            LoadScope& scope, std::vector<Made>& made);
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector.h"

namespace engine {

// One object of a scene or template file, as read from the file. Templates are instantiated by
// building objects from their description again.
struct ObjectDescription {
    struct ComponentDescription {
        std::string kind;
        bool enabled = true;
        nlohmann::json fields = nlohmann::json::object();
    };

    std::string name;
    bool active = true;
    int layer = 0;
    std::string tag = "Untagged";
    bool dontDestroyOnLoad = false;
    Vector3 position{};
    float rotation = 0;
    Vector3 scale{1, 1, 1};
    std::vector<ComponentDescription> components;
    std::vector<std::shared_ptr<ObjectDescription>> children;

    std::string file;  // the file it came from, for messages
    std::string path;  // names from the file's root, "Root/Child"
};

using ObjectDescriptionPtr = std::shared_ptr<const ObjectDescription>;

}  // namespace engine

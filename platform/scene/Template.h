#pragma once
#include <memory>
#include <string>

#include "platform/scene/FieldReader.h"
#include "platform/scene/ObjectDescription.h"

namespace engine {

class Object;
class Transform;

// Something to make copies of: a template file (assets/templates/NAME.json) or an object of the
// scene. A copy is built from the description again, so references inside it point into the copy,
// and references to objects outside it point at the originals.
class Template {
public:
    Template() = default;
    Template(ObjectDescriptionPtr description, std::shared_ptr<const LoadScope> outerScope, std::string sourcePath = {})
        : description_(std::move(description)), outerScope_(std::move(outerScope)), sourcePath_(std::move(sourcePath)) {}

    // A template file by name; an invalid template (with an error) when it cannot be read.
    static Template FromFile(const std::string& name);

    bool valid() const { return description_ != nullptr; }
    const std::string& name() const;
    // The copy keeps the template's local position, rotation and scale under the parent.
    Object* Instantiate(Transform* parent = nullptr) const;
    // The object of the scene this template was taken from, while it exists; none for a template
    // file. Owners make copies beside it and hide it.
    Object* source() const;

private:
    ObjectDescriptionPtr description_;
    std::shared_ptr<const LoadScope> outerScope_;
    std::string sourcePath_;
};

// In a scene file: "Path/Of/Object" for an object of the same file, or {"template": "NAME"}.
template <>
struct FieldReader<Template> {
    static void Read(Template& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace engine

/*
 * Gets a template either from a named file or from an object of the scene being loaded, and builds
 * copies of it. A file template has no outer scope, while a scene template keeps the scope and
 * path it was read from. Instantiate chains a new scope to that outer one for each copy, and
 * source() looks the path up in it again.
 */
#include "platform/scene/Template.h"

#include "platform/app/Engine.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/SceneBuilder.h"

namespace engine {

Template Template::FromFile(const std::string& name) {
    Engine* engine = Engine::CurrentOrNull();
    if (!engine) return {};
    ObjectDescriptionPtr root = engine->scenes().FindTemplate(name);
    if (!root) return {};
    return Template(std::move(root), nullptr);
}

const std::string& Template::name() const {
    // The result is a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return description_ ? description_->name : none;
}

Object* Template::Instantiate(Transform* parent) const {
    if (!description_) {
        Log::Error("Cannot instantiate an empty template");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->object().scene() : &engine.scenes().SceneForNewObjects();
    // Each copy gets its own scope, so the paths of one copy are not mixed with those of an
    // earlier one.
    auto scope = std::make_shared<LoadScope>(outerScope_);
    const auto roots = SceneBuilder::Build(engine, {description_}, *scene, parent, scope);
    return roots.empty() ? nullptr : roots.front();
}

Object* Template::source() const {
    return outerScope_ && !sourcePath_.empty() ? outerScope_->Find(sourcePath_) : nullptr;
}

void FieldReader<Template>::Read(Template& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
        out = {};
        return;
    }
    if (v.is_object() && v.contains("template") && v["template"].is_string()) {
        const std::string name = v["template"].get<std::string>();
        // Checked first so a missing file is this field's one error, not also a "not found" line.
        Engine* engine = Engine::CurrentOrNull();
        if (!engine || !engine->scenes().TemplateExists(name)) throw LoadError("no template file named \"" + ShownText(name) + "\"");
        out = Template::FromFile(name);
        if (!out.valid()) throw LoadError("template file \"" + ShownText(name) + "\" cannot be used");
        return;
    }
    const std::string path = ReferencePath(v);
    ObjectDescriptionPtr description = ctx.scope()->FindDescription(path);
    if (!description) throw LoadError("no object at \"" + ShownText(path) + "\" to use as a template");
    // Keeping the path lets source() find the live object later; the description alone does not
    // lead back to it.
    out = Template(std::move(description), ctx.scope(), path);
}

}  // namespace engine

/*
 * Turns scene and template JSON into trees of ObjectDescription, then turns such trees into live
 * objects. Parsing goes from ParseFile through ParseText to Parse, which calls ParseObject
 * recursively; a bad field is reported and its default kept, so one mistake does not lose the
 * file. Build works in passes over a flat list of made objects: create objects and components,
 * apply fields, resolve references, then release the objects for activation. The passes must stay
 * in this order, because a reference can point to an object that comes later in the file.
 */
#include "platform/scene/SceneBuilder.h"

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/PhysicsLayers.h"

namespace engine {
namespace {

void ReadTransform(ObjectDescription& d, const nlohmann::json& entry, LoadContext& ctx) {
    // Reads one optional key into the description. A missing key or a LoadError leaves the default
    // set by ObjectDescription, and ctx.field is set only for the duration so that later errors do
    // not name this key.
    auto read = [&](const char* key, auto& out) {
        if (!entry.contains(key)) return;
        ctx.field = key;
        try {
            FieldReader<std::decay_t<decltype(out)>>::Read(out, entry[key], ctx);
        } catch (const LoadError& e) {
            ctx.ReportError(e.what());
        }
        ctx.field.clear();
    };
    read("position", d.position);
    read("rotation", d.rotation);
    read("scale", d.scale);
    read("active", d.active);
    read("tag", d.tag);
    read("dontDestroyOnLoad", d.dontDestroyOnLoad);
}

void ReadLayer(ObjectDescription& d, const nlohmann::json& entry, LoadContext& ctx) {
    if (!entry.contains("layer")) return;
    const auto& layer = entry["layer"];
    ctx.field = "layer";
    // A layer is given as an index from 0 to 31 or as a name: with the built-in names, 4 and
    // "Water" both give layer 4. Names are looked up during parsing, so PhysicsLayers::Load has to
    // run earlier for the names in the settings file to count.
    if (layer.is_number_integer() && layer.get<std::int64_t>() >= 0 && layer.get<std::int64_t>() < PhysicsLayers::kCount)
        d.layer = layer.get<int>();
    else if (layer.is_string() && PhysicsLayers::NameToLayer(layer.get<std::string>()) >= 0)
        d.layer = PhysicsLayers::NameToLayer(layer.get<std::string>());
    else
        ctx.ReportError("unknown physics layer " + ShownJson(layer));
    ctx.field.clear();
}

void ReadComponents(ObjectDescription& d, const nlohmann::json& entry, LoadContext& ctx) {
    if (!entry.contains("components")) return;
    if (!entry["components"].is_array()) {
        ctx.field = "components";
        ctx.ReportError("expected a list of components");
        ctx.field.clear();
        return;
    }
    for (const auto& c : entry["components"]) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            ctx.ReportError("a component needs a \"type\"");
            continue;
        }
        ObjectDescription::ComponentDescription component;
        component.kind = c["type"].get<std::string>();
        // ctx.component is set just for this flag, so an error names the component; a bad flag is
        // reported and the component stays enabled.
        if (c.contains("enabled")) {
            ctx.component = component.kind;
            ctx.field = "enabled";
            try {
                FieldReader<bool>::Read(component.enabled, c["enabled"], ctx);
            } catch (const LoadError& e) {
                ctx.ReportError(e.what());
            }
            ctx.component.clear();
            ctx.field.clear();
        }
        // The whole entry is kept, with "type" and "enabled" still in it. The kind and the
        // remaining fields are not checked until Build, where the registry is at hand.
        component.fields = c;
        d.components.push_back(std::move(component));
    }
}

// Declared ahead because ReadChildren and ParseObject call each other.
std::shared_ptr<ObjectDescription> ParseObject(const nlohmann::json& entry, const std::string& file,
                                               const std::string& parentPath);

void ReadChildren(ObjectDescription& d, const nlohmann::json& entry, LoadContext& ctx, const std::string& file) {
    if (!entry.contains("children")) return;
    if (!entry["children"].is_array()) {
        ctx.field = "children";
        ctx.ReportError("expected a list of objects");
        ctx.field.clear();
        return;
    }
    for (const auto& child : entry["children"])
        if (auto c = ParseObject(child, file, d.path)) d.children.push_back(std::move(c));
}

std::shared_ptr<ObjectDescription> ParseObject(const nlohmann::json& entry, const std::string& file,
                                               const std::string& parentPath) {
    static const std::vector<std::string> known{"name", "active", "layer", "tag", "dontDestroyOnLoad", "position",
                                                "rotation", "scale", "components", "children"};
    // Each object gets its own context, so parsing a child cannot overwrite the path that the
    // parent's messages use. The empty scope is there only to satisfy the constructor; nothing is
    // resolved during parsing.
    LoadContext ctx(std::make_shared<LoadScope>());
    ctx.file = file;
    // Without a name there is no path to refer to the object by. Returning null makes the caller
    // drop it together with its children, while its siblings are still read.
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        ctx.objectPath = parentPath;
        ctx.ReportError("an object needs a \"name\"; it is skipped");
        return nullptr;
    }
    auto d = std::make_shared<ObjectDescription>();
    d->name = entry["name"].get<std::string>();
    d->file = file;
    // A root's path is its bare name; a child "Camera" under "World" becomes "World/Camera", the
    // form in which references are written.
    d->path = parentPath.empty() ? d->name : parentPath + "/" + d->name;
    ctx.objectPath = d->path;
    // An unknown key, such as a misspelt one, is reported but does not stop the object from being
    // made.
    for (const auto& [key, value] : entry.items())
        if (std::find(known.begin(), known.end(), key) == known.end()) ctx.ReportError("unknown key \"" + ShownText(key) + "\"");
    ReadTransform(*d, entry, ctx);
    ReadLayer(*d, entry, ctx);
    ReadComponents(*d, entry, ctx);
    ReadChildren(*d, entry, ctx, file);
    return d;
}

}  // namespace

// Links a made object to its description for the later passes of Build. components runs parallel
// to description->components, with null where a kind could not be created.
struct SceneBuilder::Made {
    Object* object;
    ObjectDescriptionPtr description;
    std::vector<Component*> components;
};

void SceneBuilder::MakeObjects(Engine& engine, const ObjectDescriptionPtr& d, Scene& scene, Transform* parent,
                               LoadScope& scope, std::vector<Made>& made) {
    Object* object = engine.NewObject(d->name, scene);
    // Holds the object back until Build has filled the fields and references of the whole set;
    // Build sets it to true again.
    object->constructed_ = false;
    object->activeSelf_ = d->active;
    object->SetLayer(d->layer);
    object->SetTag(d->tag);
    object->description_ = d;
    if (parent) object->transform().SetParent(parent, false);
    object->transform().SetLocalPosition(d->position);
    object->transform().SetLocalRotation(d->rotation);
    object->transform().SetLocalScale(d->scale);
    scope.Add(d->path, object);
    scope.AddDescription(d->path, d);

    Made entry{object, d, {}};
    for (const auto& c : d->components) {
        auto component = engine.registry().Create(c.kind);
        if (!component) {
            Log::Error("Load error (file " + d->file + ", object " + ShownText(d->path) + "): unknown component kind \"" +
                       ShownText(c.kind) + "\"");
            // The null keeps the indexes in step with the description. Without it, the next
            // component would be given this one's fields.
            entry.components.push_back(nullptr);
            continue;
        }
        component->enabled_ = c.enabled;
        entry.components.push_back(component.get());
        object->AttachComponent(component.release());
    }
    // Added before the children, so a parent precedes its descendants in made and Build finds a
    // root at the index where its subtree starts.
    made.push_back(std::move(entry));
    for (const auto& child : d->children) MakeObjects(engine, child, scene, &object->transform(), scope, made);
}

std::optional<std::vector<ObjectDescriptionPtr>> SceneBuilder::Parse(const nlohmann::json& document,
                                                                     const std::string& file) {
    if (!document.is_object() || !document.contains("objects") || !document["objects"].is_array()) {
        Log::Error("Load error (file " + file + "): expected {\"objects\": [...]}");
        return std::nullopt;
    }
    // An empty "objects" list is a success and gives an empty vector; nullopt is kept for a
    // document of the wrong shape.
    std::vector<ObjectDescriptionPtr> roots;
    for (const auto& entry : document["objects"])
        if (auto d = ParseObject(entry, file, "")) roots.push_back(std::move(d));
    return roots;
}

std::optional<std::vector<ObjectDescriptionPtr>> SceneBuilder::ParseText(std::string_view text, const std::string& file) {
    const Checked<nlohmann::json> document = ParseOutsideJson(text);
    if (!document.value) {
        Log::Error("Load error (file " + file + "): " + document.problem);
        return std::nullopt;
    }
    return Parse(*document.value, file);
}

std::optional<std::vector<ObjectDescriptionPtr>> SceneBuilder::ParseFile(const std::filesystem::path& path,
                                                                         const std::string& file) {
    const Checked<std::string> text = ReadOutsideFile(path);
    if (!text.value) {
        Log::Error("Load error (file " + file + "): " + text.problem);
        return std::nullopt;
    }
    return ParseText(*text.value, file);
}

std::vector<Object*> SceneBuilder::Build(Engine& engine, const std::vector<ObjectDescriptionPtr>& roots, Scene& scene,
                                         Transform* parent, const std::shared_ptr<LoadScope>& scope) {
    std::vector<Made> made;
    std::vector<Object*> rootObjects;
    for (const auto& d : roots) {
        // The size before the call is the index the root will get. If the first root has two
        // descendants, they fill 0 to 2 and the second root lands at 3.
        const std::size_t first = made.size();
        MakeObjects(engine, d, scene, parent, *scope, made);
        rootObjects.push_back(made[first].object);
    }

    // One context serves all roots, so references between them resolve in the shared scope. The
    // field pass starts only after the loop above has made all objects.
    LoadContext ctx(scope);
    for (const Made& m : made) {
        ctx.file = m.description->file;
        ctx.objectPath = m.description->path;
        for (std::size_t i = 0; i < m.components.size(); ++i) {
            if (!m.components[i]) continue;
            const auto& c = m.description->components[i];
            ctx.component = c.kind;
            engine.registry().ApplyFields(c.kind, *m.components[i], c.fields, ctx);
        }
        ctx.component.clear();
    }
    // Must follow the field pass, which queued the lookups, and precede activation, so that
    // components start with their references filled.
    ctx.ResolveDeferred();

    // Set on all objects before one is activated, since activating the first may reach others from
    // the same file.
    for (const Made& m : made) m.object->constructed_ = true;
    // rootObjects matches roots index by index. The flag is ignored when a parent is given,
    // because the built objects are then not scene roots.
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i]->dontDestroyOnLoad && !parent) rootObjects[i]->DontDestroyOnLoad();
    for (Object* root : rootObjects) root->RefreshActiveInHierarchy();
    engine.MarkOrderDirty();
    return rootObjects;
}

}  // namespace engine

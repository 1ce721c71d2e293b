/*
 * Describes the engine's live objects as JSON and can write that to a file for inspection.
 * DumpScenes walks the scenes, DumpObject turns one object into an entry, and WriteSceneDump saves
 * the text. Nothing in the engine is changed.
 */
#include "platform/app/SceneDump.h"

#include <fstream>

#include "platform/app/Engine.h"
#include "platform/scene/PhysicsLayers.h"

namespace engine {
namespace {
nlohmann::json DumpObject(Engine& engine, const Object& o) {
    const Vector3 p = o.transform().position();
    const Transform* parent = o.transform().parent();
    nlohmann::json components = nlohmann::json::array();
    // The transform is left out because its position and parent have entries of their own.
    for (const auto& c : o.components())
        if (c.get() != &o.transform()) components.push_back(engine.registry().KindName(*c));
    // A root object gets a null parent, so the key is present in each entry.
    return {{"scene", o.scene()->name()},
            {"path", o.Path()},
            {"name", o.name()},
            {"activeSelf", o.activeSelf()},
            {"activeInHierarchy", o.activeInHierarchy()},
            {"position", {p.x, p.y, p.z}},
            {"parent", parent ? nlohmann::json(parent->object().Path()) : nlohmann::json()},
            {"layer", PhysicsLayers::LayerToName(o.layer())},
            {"tag", o.tag()},
            {"components", components}};
}
}  // namespace

nlohmann::json DumpScenes(Engine& engine) {
    nlohmann::json objects = nlohmann::json::array();
    for (Scene* scene : engine.AllScenes())
        for (const auto& o : scene->objects())
            if (!o->IsBeingDestroyed()) objects.push_back(DumpObject(engine, *o));
    nlohmann::json scenes = nlohmann::json::array();
    for (Scene* scene : engine.scenes().LoadedScenes()) scenes.push_back(scene->name());
    // The scene names cover loaded scenes, while the objects also include those of the surviving
    // scene, which AllScenes adds.
    return {{"frame", engine.clock().frameCount()}, {"scenes", scenes}, {"objects", objects}};
}

bool WriteSceneDump(Engine& engine, const std::filesystem::path& file) {
    std::ofstream out(file);
    out << DumpScenes(engine).dump(2) << '\n';
    // A file that could not be opened has already put the stream in a failed state, so this test
    // catches that too.
    if (!out) {
        Log::Error("Could not write the dump " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine

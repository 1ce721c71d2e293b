/*
 * Writes scenes as JSON text, so that a test can describe standing areas and draggable props in
 * code and load them with LoadAreas. BoxArea, PolygonArea and PropAt each return one object;
 * several are joined with commas by the caller and placed through AreaScene as roots, areas or
 * registered objects. TearDown then checks that the static world events have no subscribers left.
 */
#include "tests/core/world/AreaFixture.h"

#include <sstream>

#include "core/world/WorldManager.h"
#include "platform/log/Log.h"

namespace test {

namespace {

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Pair(engine::Vector2 value) {
    std::ostringstream text;
    text << '[' << value.x << ", " << value.y << ']';
    return text.str();
}

// placement goes in as raw JSON members and has to end with a comma, or be empty as for polygons;
// collider is a whole component object.
std::string Area(const std::string& name, const std::string& type, const std::string& placement,
                 const std::string& collider) {
    return R"({"name": ")" + name + R"(", "layer": "Stand area", )" + placement + R"("components": [)" + collider +
           R"(, {"type": "StandingArea", "standType": ")" + type + R"(", "layer": "Playground"}]})";
}

}  // namespace

void AreaFixture::TearDown() {
    // The base goes first: subscribers that leave while the engine is taken down must be gone
    // before the events are checked.
    EngineFixture::TearDown();
    // The world's events are static: nothing of a test may stay subscribed to them.
    EXPECT_TRUE(WorldManager::allDataLoaded.empty());
    EXPECT_TRUE(WorldManager::addedObjectToArea.empty());
    EXPECT_TRUE(WorldManager::draggingObjectEvent.empty());
}

std::string AreaFixture::BoxArea(const std::string& name, const std::string& type, engine::Vector2 centre,
                                 engine::Vector2 size, float rotation) {
    return Area(name, type, R"("position": )" + Pair(centre) + R"(, "rotation": )" + Number(rotation) + ", ",
                R"({"type": "BoxCollider2D", "isTrigger": true, "size": )" + Pair(size) + "}");
}

std::string AreaFixture::PolygonArea(const std::string& name, const std::string& type,
                                     const std::vector<engine::Vector2>& path) {
    std::string corners;
    // Corners (0, 0) and (2, 1) become "[0, 0], [2, 1]"; an empty path leaves the inner array
    // empty.
    for (const engine::Vector2 corner : path) corners += (corners.empty() ? "" : ", ") + Pair(corner);
    return Area(name, type, "", R"({"type": "PolygonCollider2D", "isTrigger": true, "paths": [[)" + corners + "]]}");
}

std::string AreaFixture::PropAt(const std::string& name, const std::string& kind, engine::Vector2 position,
                              const std::vector<engine::Vector2>& points, const std::string& fields,
                              const std::string& parentPath) {
    // Standing points are children of the prop but are referred to by their full path, so a nested
    // prop needs parentPath: "Ball" under "Lakeside" refers to "Lakeside/Ball/Point0".
    const std::string path = (parentPath.empty() ? "" : parentPath + "/") + name;
    std::string references;
    std::string children;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::string point = "Point" + std::to_string(i);
        references += (i ? ", \"" : "\"") + path + "/" + point + "\"";
        children += std::string(i ? ", " : "") + R"({"name": ")" + point + R"(", "position": )" + Pair(points[i]) + "}";
    }
    // fields comes straight after the closing bracket of standingPoints, so it has to begin with a
    // comma when it isn't empty.
    return R"({"name": ")" + name + R"(", "position": )" + Pair(position) +
           R"(, "components": [{"type": "TestDraggable", "objectType": ")" + kind + R"(", "standingPoints": [)" +
           references + "]" + fields + R"(}], "children": [)" + children + "]}";
}

engine::Scene& AreaFixture::LoadAreas(const AreaScene& parts) {
    // Roots and areas follow other objects in their arrays and get their comma here; registered
    // has an array of its own and goes in as it is.
    const std::string roots = parts.roots.empty() ? "" : ", " + parts.roots;
    const std::string areas = parts.areas.empty() ? "" : ", " + parts.areas;
    const std::string json = R"({"objects": [
      {"name": "Ground", "components": [{"type": "StandingAreasManager"}]},
      {"name": "LakePart", "components": [{"type": "SceneCommander", "sceneName": "Lake"}], "children": [
        {"name": "Lakeside", "components": [{"type": "Playground"}], "children": [
          {"name": "LakeRegistry", "position": [10, -1], "components": [{"type": "DraggablesManager", "area": "Lake"}],
           "children": [)" + parts.registered + "]}" + areas + "]}]}" + roots + "]}";
    scene_ = LoadSceneText("Areas", json);
    // Throws because ASSERT macros can't be used in a function that returns a value, and the
    // reference below needs a scene.
    if (!scene_) throw std::runtime_error("the ground scene did not load");
    EXPECT_FALSE(engine::Log::Contains("Load error")) << json;
    return *scene_;
}

void AreaFixture::RaiseAllDataLoaded() { WorldManager::allDataLoaded.Raise(); }

StandingAreasManager& AreaFixture::Ground() { return Get<StandingAreasManager>("Ground"); }

std::vector<std::string> AreaFixture::Errors() {
    std::vector<std::string> errors;
    for (const engine::Log::Line& line : engine::Log::Lines())
        if (line.level == engine::Log::Level::Error) errors.push_back(line.text);
    return errors;
}

}  // namespace test

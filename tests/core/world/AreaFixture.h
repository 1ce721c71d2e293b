#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "core/world/StandingAreasManager.h"
#include "platform/math/Vector.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/TestDraggables.h"

namespace test {

// What a tiny ground scene holds besides its fixed frame (see AreaFixture::LoadAreas); each is a
// comma-separated list of JSON objects.
struct AreaScene {
    std::string areas = "";       // under the scene area "Lakeside"
    std::string registered = "";  // under the registry "LakeRegistry"
    std::string roots = "";       // more root objects after the part
};

// A ground scene: "Ground" with the StandingAreasManager first, then the part "LakePart" (its
// SceneCommander names it Lake) holding the scene area "Lakeside" (a Playground), which holds the
// registry "LakeRegistry" (location Lake, at (10, -1)) and the given areas. The part sits at the
// origin, so an area's position is its world position.
class AreaFixture : public EngineFixture {
public:
    static constexpr const char* kRegistryPath = "LakePart/Lakeside/LakeRegistry";

    // A standing area on the "Stand area" layer: a box of `size` centred at `centre`, turned by
    // `rotation` degrees.
    static std::string BoxArea(const std::string& name, const std::string& type, engine::Vector2 centre,
                               engine::Vector2 size, float rotation = 0);
    // A standing area whose collider is one closed path, in world units.
    static std::string PolygonArea(const std::string& name, const std::string& type,
                                   const std::vector<engine::Vector2>& path);
    // A test draggable of `kind` at `position` (local to its parent, whose path is `parentPath`)
    // with one standing point per offset; `fields` are more component fields (",\"a\": 1").
    static std::string PropAt(const std::string& name, const std::string& kind, engine::Vector2 position,
                              const std::vector<engine::Vector2>& points, const std::string& fields = "",
                              const std::string& parentPath = "");

    // The same object, inactive when created.
    static std::string Inactive(const std::string& objectJson) { return R"({"active": false, )" + objectJson.substr(1); }

protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override { RegisterTestDraggables(registry); }
    void TearDown() override;

    engine::Scene& LoadAreas(const AreaScene& parts);
    // What the world raises once every part has loaded; the manager collects its areas then.
    static void RaiseAllDataLoaded();
    StandingAreasManager& Ground();
    DraggablesManager& LakeRegistry() { return Get<DraggablesManager>("LakeRegistry"); }

    // The component on the first object of that name in the loaded scene, active or not.
    template <class T>
    T& Get(const std::string& objectName) {
        engine::Object* found = scene_ ? scene_->FindObject(objectName) : nullptr;
        T* component = found ? found->GetComponent<T>() : nullptr;
        if (!component) throw std::runtime_error("no such component on " + objectName);
        return *component;
    }
    TestDraggable& Prop(const std::string& objectName) { return Get<TestDraggable>(objectName); }

    // The error lines logged so far, whole.
    static std::vector<std::string> Errors();

private:
    engine::Scene* scene_ = nullptr;
};

}  // namespace test

/*
 * Checks the standing areas of the real world's scenes after a full load. One test follows each
 * area up to its scene area, the registry of draggables and the scene part; the other lays a prop
 * over each area and casts a touch through it. Both walk the areas found at run time, so areas
 * added to a scene are covered as well.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/world/DraggablesManager.h"
#include "core/world/SceneArea.h"
#include "core/world/SceneCommander.h"
#include "core/world/StandingArea.h"
#include "platform/app/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/scene/PhysicsLayers.h"
#include "tests/support/RealWorldFixture.h"

namespace {

class RealWorldAreasTest : public test::RealWorldFixture {};

// Used for trace messages. A missing scene part gives "?", but the area must have a parent, which
// is read without a check.
std::string PathOf(const StandingArea& area) {
    const SceneCommander* part = area.GetComponentInParent<SceneCommander>();
    return (part ? part->name() : std::string("?")) + "/" + area.transform().parent()->name() + "/" + area.name();
}

TEST_F(RealWorldAreasTest, EverySceneAreaFindsItsPartItsRegistryAndItsStandingAreas) {
    WorldManager& world = LoadWorld();
    EXPECT_FALSE(engine::Log::Contains("Scene area script should"));
    EXPECT_FALSE(engine::Log::Contains("There should be DraggablesManager"));
    EXPECT_FALSE(engine::Log::Contains("There needs to be at least one StandingArea"));

    const std::vector<StandingArea*> areas = StandingAreas();
    // With no areas the loop below would pass without checking anything.
    ASSERT_FALSE(areas.empty());
    for (const StandingArea* area : areas) {
        SCOPED_TRACE(PathOf(*area));
        const SceneArea* sceneArea = area->parentSceneArea.Get();
        ASSERT_NE(sceneArea, nullptr);
        ASSERT_NE(sceneArea->dragablesHolder(), nullptr);
        // The registry must be a direct child of the scene area, and the part below it a direct
        // child of the world's scene holder; deeper nesting fails.
        EXPECT_EQ(sceneArea->dragablesHolder()->transform().parent(), &sceneArea->transform());
        ASSERT_NE(sceneArea->scriptSceneCommander(), nullptr);
        EXPECT_EQ(sceneArea->scriptSceneCommander()->transform().parent(), world.sceneHolder.Get());
        // Not triggers: nothing needs their contacts, and a moving prop over a trigger costs a
        // contact check every physics step.
        ASSERT_NE(area->thisArea(), nullptr);
        EXPECT_FALSE(area->thisArea()->isTrigger());
    }
}

TEST_F(RealWorldAreasTest, StandingAreasLieOnTheirOwnLayerWhereNoTouchReachesThem) {
    LoadWorld();
    // A prop over each area in turn: the touch finds the prop and never the area below it.
    test::TestMovable& prop = MakeProp({-7, -3});
    const int standArea = engine::PhysicsLayers::NameToLayer("Stand area");
    const engine::EventSystem* events = engine::EventSystem::current();
    ASSERT_NE(events, nullptr);
    for (StandingArea* area : StandingAreas()) {
        SCOPED_TRACE(PathOf(*area));
        EXPECT_EQ(area->object().layer(), standArea);

        // Brings the area into view, so that its middle maps to a point on the screen where a
        // touch can land.
        MoveCameraTo(area->transform());
        const engine::Vector3 middle = area->transform().position();
        prop.transform().SetPosition(middle);
        // The physics world takes the moved collider at the next step.
        Step();
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(middle);
        const std::vector<engine::TouchHit> hits = events->RaycastAll({screen.x, screen.y});
        // Finding the prop proves that the ray reached this spot; without it, the check for no
        // area could pass on an empty hit list.
        EXPECT_TRUE(std::ranges::any_of(hits, [&](const auto& hit) { return hit.object.Get() == &prop.object(); }));
        EXPECT_TRUE(std::ranges::none_of(hits, [](const auto& hit) {
            // A hit may carry no object, hence the test first. The template keyword is needed
            // because the type of hit depends on the generic lambda's parameter.
            return hit.object && hit.object->template GetComponent<StandingArea>() != nullptr;
        }));
    }
}

}  // namespace

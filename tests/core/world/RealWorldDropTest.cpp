// A prop made on the stage is pressed, dragged with a finger across the world and dropped;
// the real parts' ground, water and house areas decide where it ends.
#include <algorithm>

#include <gtest/gtest.h>

#include "core/world/DraggablesManager.h"
#include "core/world/House.h"
#include "core/world/SceneCommander.h"
#include "core/world/StandingArea.h"
#include "platform/app/Engine.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Part = WorldManager::SceneNames;
using Location = WorldManager::Locations;
using Kind = WorldManager::StandingObjects;

struct DropCase {
    const char* name;
    Part part;
    Kind kind;
    // Where the left foot is let go, from the part's middle.
    engine::Vector2 feet;
    const char* area;
    Location registry;
    // The height of the area's top surface from the part's middle; the object lands there.
    float surface;
    const char* placement;
    bool asHotspot;
    const char* layer;
};

// What a sinking object sinks below the water's surface.
constexpr float kSinking = 0.4f;
// An object stops within a few sub-steps of the surface, well inside the area's band.
constexpr float kLandingTolerance = 0.25f;

class RealWorldDropTest : public test::RealWorldFixture, public ::testing::WithParamInterface<DropCase> {
protected:
    // A new game starts with every house closed: a drop into a room needs its house open.
    void OpenHouseIfAny(WorldManager::SceneNames part) {
        if (Part(part).object().GetComponentInChildren<House>(true)) OpenHouse(part);
    }

    int RegistriesHolding(const DraggableObject& object) {
        int count = 0;
        for (DraggablesManager* registry : engine().FindObjectsOfType<DraggablesManager>())
            count += static_cast<int>(std::ranges::count(registry->GetDraggables(), &object));
        return count;
    }
};

TEST_P(RealWorldDropTest, EndsOnTheAreaUnderItInThatLocationsRegistryAndLayer) {
    const DropCase& drop = GetParam();
    LoadWorld();
    if (std::string(drop.area) != "Ground") OpenHouseIfAny(drop.part);
    LookAt(Part::Stage);
    test::TestMovable& prop = MakeProp({-7, -3});
    prop.objectType = drop.kind;
    const float partX = Part(drop.part).position().x;

    DragTo(prop, drop.part, {partX + drop.feet.x, drop.feet.y});
    StepSeconds(2);

    ASSERT_NE(prop.placedIn, nullptr) << "never placed";
    EXPECT_EQ(prop.placedIn->name(), drop.area);
    const SceneCommander* part = Part(drop.part).object().GetComponent<SceneCommander>();
    EXPECT_EQ(prop.placedIn->GetComponentInParent<SceneCommander>(), part) << "an area of another part";
    EXPECT_TRUE(prop.IsStandingOnGround());
    EXPECT_EQ(prop.Count(drop.placement), 1);
    EXPECT_EQ(prop.placedAsHotspot, drop.asHotspot);
    EXPECT_EQ(prop.GetSortingLayerName(), drop.layer);

    const bool sinks = drop.placement == std::string("PlaceObjectInWater");
    const float rest = drop.surface - (sinks ? kSinking : 0);
    EXPECT_LE(LeftFoot(prop).y, rest + 1e-4f);
    EXPECT_GT(LeftFoot(prop).y, rest - kLandingTolerance);

    DraggablesManager& registry = Registry(drop.registry);
    EXPECT_EQ(prop.transform().parent(), &registry.transform());
    EXPECT_EQ(prop.scriptDraggablesManager.Get(), &registry);
    EXPECT_EQ(std::ranges::count(registry.GetDraggables(), &prop), 1);
    EXPECT_EQ(RegistriesHolding(prop), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, RealWorldDropTest,
    ::testing::Values(
        DropCase{"StageGround", Part::Stage, Kind::Movable, {6.5f, -1}, "Ground", Location::StagePlayground, -2.5f,
                 "PlaceObjectOutside", false, "Playground"},
        DropCase{"StageFloor", Part::Stage, Kind::Movable, {-1, 1}, "Floor", Location::Stage, -2.1f,
                 "PlaceObjectOutside", false, "Playground"},
        DropCase{"LakeWater", Part::Lake, Kind::Movable, {0, -2}, "Water", Location::Lake, -3.1f,
                 "PlaceObjectInWater", false, "Lake"},
        DropCase{"LakeShore", Part::Lake, Kind::Movable, {-8.8f, -2}, "ShoreLeft", Location::Lake, -2.5f,
                 "PlaceObjectOutside", false, "Playground"},
        // A prop falls past the small bed, which is not for props, onto the floor.
        DropCase{"HouseFloor", Part::DolvikHouse, Kind::Movable, {1.8f, 0.8f}, "Floor", Location::DolvikHouse, -1.45f,
                 "PlaceObjectInside", false, "HouseMiddle"},
        DropCase{"HouseShelf", Part::TovrinHouse, Kind::Movable, {0.2f, 1}, "Shelf", Location::TovrinHouse, 0.35f,
                 "PlaceObjectInside", false, "HouseMiddle"},
        DropCase{"HouseSofa", Part::MidlaHouse, Kind::Tufkin, {-2.5f, 1}, "Sofa", Location::MidlaHouse, -0.2f,
                 "PlaceObjectInside", false, "HouseMiddle"},
        // The rug lies on the floor and comes first, so a small character rests there.
        DropCase{"HouseRug", Part::LumsaHouse, Kind::WeeTuftkin, {0, 0}, "RestArea", Location::LumsaHouse, -1.45f,
                 "PlaceObjectInside", true, "HouseMiddle"},
        DropCase{"HouseSmallBed", Part::NerithHouse, Kind::WeeTuftkin, {2.3f, 0}, "SmallBed", Location::NerithHouse,
                 -0.75f, "PlaceObjectInside", false, "HouseMiddle"},
        DropCase{"HouseGarden", Part::BraskoHouse, Kind::Movable, {-8, -1}, "Ground", Location::BraskoHousePlayground,
                 -2.5f, "PlaceObjectOutside", false, "Playground"},
        // Between the benches, which are seats a prop would land on.
        DropCase{"Campfire", Part::Campfire, Kind::Movable, {0, 0}, "Ground", Location::Campfire, -2.5f,
                 "PlaceObjectOutside", false, "Playground"},
        DropCase{"Garden", Part::Garden, Kind::Movable, {0, 0}, "Ground", Location::Garden, -2.5f,
                 "PlaceObjectOutside", false, "Playground"},
        DropCase{"Picnic", Part::Picnic, Kind::Movable, {-2, -1}, "Ground", Location::Picnic, -2.5f,
                 "PlaceObjectOutside", false, "Playground"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

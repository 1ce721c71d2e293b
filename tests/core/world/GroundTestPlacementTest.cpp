/*
 * Checks what follows once an area has won the ground test: the object gets the placement call
 * that fits the area's type, and the registry of the area's scene area takes it in. The first
 * suite runs one small character over each listed area type and expects exactly one placement
 * call. The second takes the registry away and shows that the two steps are independent, since
 * placing still happens and only the registration is left out.
 */
#include <gmock/gmock.h>

#include "core/world/WorldManager.h"
#include "tests/core/world/AreaFixture.h"

namespace {

using test::AreaFixture;

struct PlacementCase {
    const char* areaType;
    // The name under which the test draggable counts the placement call, compared as text with the
    // list in the test.
    const char* call;
    bool isHotspot;
};

void PrintTo(const PlacementCase& row, std::ostream* out) { *out << row.areaType; }

class GroundTestPlacement : public AreaFixture, public ::testing::WithParamInterface<PlacementCase> {};

// A small character allowed indoors and in the bath may stand on every type of area.
TEST_P(GroundTestPlacement, TheWinnersTypeChoosesThePlacementAndTheRegistryTakesTheObjectIn) {
    const PlacementCase& row = GetParam();
    // The two points at x = -1 and 1 lie well inside the area (x from -2 to 2), so the type is the
    // only thing that varies between the rows.
    LoadAreas({.areas = BoxArea("Area", row.areaType, {0, 0}, {4, 2}),
               .roots = PropAt("Wee", "WeeTuftkin", {0, 0}, {{-1, 0}, {1, 0}}, R"(, "canGoInBath": true)")});
    RaiseAllDataLoaded();
    test::TestDraggable& wee = Prop("Wee");

    ASSERT_TRUE(wee.HasHitGround());
    const std::vector<std::string> placements = {"PlaceObjectOutside", "PlaceObjectInside", "PlaceObjectInWater"};
    // Counts the other two calls as well, so an object placed twice in different ways fails even
    // if the right call is among them.
    for (const std::string& call : placements) EXPECT_EQ(wee.Count(call), call == row.call ? 1 : 0) << call;
    EXPECT_EQ(wee.placedIn, &Get<StandingArea>("Area"));
    EXPECT_EQ(wee.placedAsHotspot, row.isHotspot);
    EXPECT_THAT(LakeRegistry().GetDraggables(), ::testing::ElementsAre(&wee));
    EXPECT_EQ(wee.scriptDraggablesManager.Get(), &LakeRegistry());
    EXPECT_EQ(wee.transform().parent(), &LakeRegistry().transform());
}

// Only Water leads to the water placement; BathArea is handled like open ground. The rest area
// shares the indoor call with the house stands and differs by the hotspot flag alone.
INSTANTIATE_TEST_SUITE_P(AreaTypes, GroundTestPlacement,
                         ::testing::Values(PlacementCase{"CommonGround", "PlaceObjectOutside", false},
                                           PlacementCase{"BathArea", "PlaceObjectOutside", false},
                                           PlacementCase{"Water", "PlaceObjectInWater", false},
                                           PlacementCase{"CommonHouseFloor", "PlaceObjectInside", false},
                                           PlacementCase{"CharactersHouseStand", "PlaceObjectInside", false},
                                           PlacementCase{"ItemsHouseStand", "PlaceObjectInside", false},
                                           PlacementCase{"WeeTuftkinsHouseStand", "PlaceObjectInside", false},
                                           PlacementCase{"WeeTuftkinsRestArea", "PlaceObjectInside", true}),
                         [](const ::testing::TestParamInfo<PlacementCase>& info) { return info.param.areaType; });

struct UnlinkedCase {
    const char* description;
    // JSON of the root objects that bring the area "Patch" into the scene, outside Lakeside.
    std::string roots;
};

void PrintTo(const UnlinkedCase& row, std::ostream* out) { *out << row.description; }

class GroundTestUnlinkedWinner : public AreaFixture, public ::testing::WithParamInterface<UnlinkedCase> {};

// The area "Patch" wins, but no registry can take the object: it is still placed, and stays put.
TEST_P(GroundTestUnlinkedWinner, StillPlacesTheObjectAndOnlySkipsTheRegistryWithALogLine) {
    // LakeRegistry is in this scene too, but Patch does not belong to its scene area. The object
    // must not end up there as a fallback.
    LoadAreas({.roots = GetParam().roots + ", " + PropAt("Crate", "Movable", {0, 0}, {{-1, 0}, {1, 0}})});
    RaiseAllDataLoaded();
    test::TestDraggable& crate = Prop("Crate");
    StandingArea& patch = Get<StandingArea>("Patch");
    int raised = 0;
    // Subscribed only now, so that the counter covers the one ground test below and nothing from
    // loading.
    WorldManager::addedObjectToArea.Subscribe(this, [&](DraggablesManager*, DraggableObject*) { ++raised; });

    EXPECT_TRUE(crate.HasHitGround());
    // The event is static and the handler refers to the local counter, so it must be gone before
    // this function returns.
    WorldManager::addedObjectToArea.Unsubscribe(this);
    EXPECT_EQ(crate.Count("PlaceObjectOutside"), 1);
    EXPECT_EQ(crate.placedIn, &patch);
    // No event, no new parent and no registry reference: the whole registration is skipped, not
    // just its last step.
    EXPECT_EQ(raised, 0);
    EXPECT_EQ(crate.transform().parent(), nullptr);
    EXPECT_EQ(crate.scriptDraggablesManager.Get(), nullptr);
    EXPECT_EQ(engine::Log::Count("Standing area Patch has no registry to take Crate in"), 1);
}

// The link can break at two places: Patch has no scene area above it, or it has one (Meadow) that
// holds no registry. Both must end the same way.
INSTANTIATE_TEST_SUITE_P(
    Links, GroundTestUnlinkedWinner,
    ::testing::Values(UnlinkedCase{"NoSceneArea", AreaFixture::BoxArea("Patch", "CommonGround", {0, 0}, {4, 2})},
                      UnlinkedCase{"SceneAreaWithoutRegistry",
                                   R"({"name": "Meadow", "components": [{"type": "Playground"}], "children": [)" +
                                       AreaFixture::BoxArea("Patch", "CommonGround", {0, 0}, {4, 2}) + "]}"}),
    [](const ::testing::TestParamInfo<UnlinkedCase>& info) { return info.param.description; });

}  // namespace

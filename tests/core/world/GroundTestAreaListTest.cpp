/*
 * Pins down when a standing area counts for the ground test. The manager works from a list it
 * collects when the world reports its data loaded, so an area activated afterwards has to wait for
 * the next such event. ToggleAreaActive works differently: it closes and reopens an area that is
 * already in the list.
 */
#include <gmock/gmock.h>

#include "tests/core/world/AreaFixture.h"

namespace {

using GroundTestAreaList = test::AreaFixture;

TEST_F(GroundTestAreaList, BeforeTheFirstWorldLoadNoAreaCountsAndNothingStands) {
    // Both standing points, at x = -1 and 1, lie inside Sand (x from -2 to 2), so only the missing
    // world load can make the ground test fail.
    LoadAreas({.areas = BoxArea("Sand", "CommonGround", {0, 0}, {4, 2}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{-1, 0}, {1, 0}})});
    test::TestDraggable& crate = Prop("Crate");

    EXPECT_FALSE(Ground().IsDataLoaded());
    EXPECT_FALSE(crate.HasHitGround());
    EXPECT_EQ(crate.placedIn, nullptr);

    RaiseAllDataLoaded();
    EXPECT_TRUE(Ground().IsDataLoaded());
    EXPECT_TRUE(crate.HasHitGround());
}

TEST_F(GroundTestAreaList, AnAreaSwitchedOnLaterCountsFromTheNextWorldLoadAndJoinsItsSceneArea) {
    LoadAreas({.areas = Inactive(BoxArea("Floor", "CommonGround", {0, 0}, {4, 2})),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{-1, 0}, {1, 0}})});
    RaiseAllDataLoaded();
    Get<StandingArea>("Floor").object().SetActive(true);
    test::TestDraggable& crate = Prop("Crate");

    EXPECT_FALSE(crate.HasHitGround()) << "the list is the one of the last world load";
    RaiseAllDataLoaded();
    EXPECT_TRUE(crate.HasHitGround());
    // The crate can only get into this list through the floor's scene area, which shows that the
    // late floor has found Lakeside.
    EXPECT_THAT(LakeRegistry().GetDraggables(), ::testing::ElementsAre(&crate));
}

TEST_F(GroundTestAreaList, ASwitchedOffAreaIsIgnoredUntilSwitchedOnAgain) {
    LoadAreas({.areas = BoxArea("Floor", "CommonHouseFloor", {0, 0}, {4, 2}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{-1, 0}, {1, 0}})});
    RaiseAllDataLoaded();
    test::TestDraggable& crate = Prop("Crate");
    StandingArea& floor = Get<StandingArea>("Floor");

    floor.ToggleAreaActive(false);
    // The standing state is kept on the crate, so it has to be worked out again before the next
    // step can let it fall.
    crate.CheckIfIsStanding();
    EXPECT_FALSE(crate.IsStandingOnGround());
    EXPECT_EQ(crate.placedIn, nullptr);
    Step();
    EXPECT_LT(crate.transform().position().y, 0) << "it falls through the closed floor";

    floor.ToggleAreaActive(true);
    EXPECT_TRUE(crate.HasHitGround()) << "switching on needs no new world load";
}

}  // namespace

/*
 * Checks how the ground test counts standing points and picks the winning area. Points are counted
 * per area: the area with the highest count wins, and the sum over the areas decides whether the
 * object stands at all. Because the sum is taken per area, a point in an overlap counts more than
 * once. The parameterized cases cover the choice of the winner, the single tests the sum and its
 * edge cases.
 */
#include <vector>

#include <gmock/gmock.h>

#include "tests/core/world/AreaFixture.h"

namespace {

using test::AreaFixture;
using GroundTestCounting = AreaFixture;

// Three standing points in a row at x = -1, 0 and 1; "Left" holds the first two, "Right" the
// last two, "Edge" only the last.
const std::vector<engine::Vector2> kRow{{-1, 0}, {0, 0}, {1, 0}};

std::string NamedArea(const std::string& name) {
    // Left reaches from x = -1.5 to 0.5 and Right from -0.5 to 1.5, so they share the middle
    // point. Edge reaches from 0.5 to 1.5 and holds just the point at 1.
    if (name == "Left") return AreaFixture::BoxArea(name, "CommonGround", {-0.5f, 0}, {2, 1});
    if (name == "Right") return AreaFixture::BoxArea(name, "CommonGround", {0.5f, 0}, {2, 1});
    return AreaFixture::BoxArea(name, "CommonGround", {1, 0}, {1, 1});
}

struct WinnerCase {
    const char* description;
    std::vector<std::string> areasInOrder;
    const char* winner;
    // The best count of a single area, and below it the sum over the areas. For Left and Right
    // these are 2 and 2 + 2 = 4, although the crate has three points.
    int maxPointsCount;
    int allPointsCount;
};

void PrintTo(const WinnerCase& row, std::ostream* out) { *out << row.description; }

class GroundTestWinner : public AreaFixture, public ::testing::WithParamInterface<WinnerCase> {};

TEST_P(GroundTestWinner, TheAreaHoldingMostPointsWinsAndTheEarlierOneATie) {
    const WinnerCase& row = GetParam();
    std::string areas;
    // The order of the names becomes the order of the objects in the scene, and that order decides
    // a tie.
    for (const std::string& name : row.areasInOrder) areas += (areas.empty() ? "" : ", ") + NamedArea(name);
    LoadAreas({.areas = areas, .roots = PropAt("Crate", "Movable", {0, 0}, kRow)});
    RaiseAllDataLoaded();

    EXPECT_TRUE(Prop("Crate").HasHitGround());
    EXPECT_EQ(Ground().standingArea(), &Get<StandingArea>(row.winner));
    EXPECT_EQ(Prop("Crate").placedIn, &Get<StandingArea>(row.winner));
    EXPECT_EQ(Ground().maxPointsCount(), row.maxPointsCount);
    EXPECT_EQ(Ground().allPointsCount(), row.allPointsCount);
}

// The first two rows swap the order of a tie, so a rule that favours one name or position would
// fail one of them. In the last two, Edge (1 point) and Left (2 points) add up to 3, and Left wins
// from either place.
INSTANTIATE_TEST_SUITE_P(Areas, GroundTestWinner,
                         ::testing::Values(WinnerCase{"TieGoesToTheFirst", {"Left", "Right"}, "Left", 2, 4},
                                           WinnerCase{"TieGoesToTheFirstWhicheverItIs", {"Right", "Left"}, "Right", 2, 4},
                                           WinnerCase{"MorePointsBeatAnEarlierArea", {"Edge", "Left"}, "Left", 2, 3},
                                           WinnerCase{"FewerPointsLoseToAnEarlierArea", {"Left", "Edge"}, "Left", 2, 3}),
                         [](const ::testing::TestParamInfo<WinnerCase>& info) { return info.param.description; });

TEST_F(GroundTestCounting, APointInTwoOverlappingAreasCountsTwice) {
    // The first point lies in both areas, the second over nothing: two counts for two points.
    LoadAreas({.areas = BoxArea("Sand", "CommonGround", {0, 0}, {2, 2}) + ", " +
                        BoxArea("Grass", "CommonGround", {0.5f, 0}, {2, 2}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{0.5f, 0}, {5, 0}})});
    RaiseAllDataLoaded();

    // The crate stands although its point at x = 5 hangs over nothing: the doubled first point
    // brings the sum to 2, as many as it has points.
    EXPECT_TRUE(Prop("Crate").HasHitGround());
    EXPECT_EQ(Ground().allPointsCount(), 2);
    EXPECT_EQ(Ground().maxPointsCount(), 1);
    EXPECT_EQ(Prop("Crate").placedIn, &Get<StandingArea>("Sand"));
}

TEST_F(GroundTestCounting, ThreePointsWithOneOverNothingDoNotStandAndTheObjectFalls) {
    // Sand ends at x = 1.5 and misses the point at 3, so 2 of 3 points are counted. No overlap
    // makes up for the third.
    LoadAreas({.areas = BoxArea("Sand", "CommonGround", {0, 0}, {3, 1}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{-1, 0}, {1, 0}, {3, 0}})});
    RaiseAllDataLoaded();
    test::TestDraggable& crate = Prop("Crate");

    crate.CheckIfIsStanding();
    EXPECT_FALSE(crate.IsStandingOnGround());
    EXPECT_EQ(Ground().allPointsCount(), 2);
    EXPECT_EQ(crate.placedIn, nullptr);
    EXPECT_TRUE(LakeRegistry().GetDraggables().empty());
    Step();
    EXPECT_LT(crate.transform().position().y, 0);
}

TEST_F(GroundTestCounting, AnObjectWithoutStandingPointsStandsUnplacedWithAnError) {
    LoadAreas({.areas = BoxArea("Sand", "CommonGround", {0, 0}, {3, 1}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {})});
    RaiseAllDataLoaded();

    // With no points, a sum of 0 is enough to stand, but no area has won. The object is therefore
    // neither placed nor registered, and the error line is the only trace.
    EXPECT_TRUE(Prop("Crate").HasHitGround());
    EXPECT_THAT(Errors(), ::testing::ElementsAre("Saving area not valid, object position not saved correctly"));
    EXPECT_EQ(Prop("Crate").placedIn, nullptr);
    EXPECT_TRUE(LakeRegistry().GetDraggables().empty());
}

}  // namespace

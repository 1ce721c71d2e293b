/*
 * Checks which of an object's standing points a StandingArea counts. The areas are built from text
 * with a box, a turned box or an L-shaped polygon, and the points hang on a "Crate" prop.
 * GetPointsOverlapCount returns the count and also stores it for overlapCount(), so the tests read
 * both. The later tests cover points away from their object and an area that is switched off.
 */
#include <gmock/gmock.h>

#include "tests/core/world/AreaFixture.h"

namespace {

using test::AreaFixture;
using StandingAreaPoints = AreaFixture;

// "Box" is 2 by 2 at the origin; "TurnedBox" the same turned by 45 degrees, reaching 1.414 along
// the axes; "Ell" an L of two 1-wide arms along the axes, 3 long, its notch at (1..3, 1..3).
std::string Shape(const std::string& shape) {
    if (shape == "Box") return AreaFixture::BoxArea("Area", "CommonGround", {0, 0}, {2, 2});
    if (shape == "TurnedBox") return AreaFixture::BoxArea("Area", "CommonGround", {0, 0}, {2, 2}, 45);
    // Any name other than the two above gives the L.
    return AreaFixture::PolygonArea("Area", "CommonGround", {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}});
}

// Each row places a single point, so its count is 0 or 1.
struct PointCase {
    const char* description;
    const char* shape;
    engine::Vector2 point;
    int count;
};

void PrintTo(const PointCase& row, std::ostream* out) { *out << row.description; }

class StandingAreaShape : public AreaFixture, public ::testing::WithParamInterface<PointCase> {};

TEST_P(StandingAreaShape, CountsAPointByTheCollidersExactShape) {
    const PointCase& row = GetParam();
    // The crate stands at the origin, so the row's point is the same in the crate's space and in
    // the world.
    LoadAreas({.areas = Shape(row.shape), .roots = PropAt("Crate", "Movable", {0, 0}, {row.point})});
    StandingArea& area = Get<StandingArea>("Area");

    EXPECT_EQ(area.GetPointsOverlapCount(Prop("Crate").standingPoints), row.count);
    EXPECT_EQ(area.overlapCount(), row.count);
}

// The rows separate the exact shape from its bounding box. The turned box holds points with |x| +
// |y| up to 1.414: (1.3, 0) is inside, but (0.9, 0.9) adds up to 1.8 and is outside, though its
// bounds contain it. The L's notch at (2, 2) likewise lies within the 3 by 3 bounds.
INSTANTIATE_TEST_SUITE_P(
    Shapes, StandingAreaShape,
    ::testing::Values(PointCase{"BoxJustInside", "Box", {0.99f, 0}, 1},
                      PointCase{"BoxJustOutside", "Box", {1.01f, 0}, 0},
                      PointCase{"BoxCorner", "Box", {0.9f, 0.9f}, 1},
                      PointCase{"TurnedBoxTip", "TurnedBox", {1.3f, 0}, 1},
                      PointCase{"TurnedBoxJustOutsideItsTip", "TurnedBox", {0, 1.45f}, 0},
                      PointCase{"TurnedBoxCutCorner", "TurnedBox", {0.9f, 0.9f}, 0},
                      PointCase{"EllUpperArm", "Ell", {0.5f, 2.5f}, 1},
                      PointCase{"EllLowerArm", "Ell", {2.5f, 0.5f}, 1},
                      PointCase{"EllNotch", "Ell", {2, 2}, 0},
                      PointCase{"EllJustOutsideItsEnd", "Ell", {3.01f, 0.5f}, 0}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return info.param.description; });

TEST_F(StandingAreaPoints, CountsThePointsWhereTheyAreInTheWorld) {
    // The points lie 4 to the left of their object: three of them fall inside the box.
    LoadAreas({.areas = BoxArea("Area", "CommonGround", {0, 0}, {2, 2}),
               .roots = PropAt("Crate", "Movable", {4, 0}, {{-4.5f, 0}, {-3.5f, 0}, {-4, 0.5f}, {0, 0}, {10, 0}})});
    StandingArea& area = Get<StandingArea>("Area");

    // With the crate at x = 4 the points lie at x = -0.5, 0.5, 0, 4 and 14. Taken without the
    // crate's position, only (0, 0) would be inside and the count would be 1.
    EXPECT_EQ(area.GetPointsOverlapCount(Prop("Crate").standingPoints), 3);
    EXPECT_EQ(area.overlapCount(), 3);
}

TEST_F(StandingAreaPoints, ASwitchedOffAreaCountsNothingAndKeepsItsLastCount) {
    LoadAreas({.areas = BoxArea("Area", "CommonGround", {0, 0}, {2, 2}),
               .roots = PropAt("Crate", "Movable", {0, 0}, {{-0.5f, 0}, {0.5f, 0}})});
    StandingArea& area = Get<StandingArea>("Area");
    // Called for its side effect: it stores the count of 2 that the last check expects.
    area.GetPointsOverlapCount(Prop("Crate").standingPoints);

    area.ToggleAreaActive(false);
    EXPECT_FALSE(area.isActivated());
    EXPECT_EQ(area.GetPointsOverlapCount(Prop("Crate").standingPoints), 0);
    // The stored count is that of the last call made while the area was on, so it can differ from
    // what the call just returned.
    EXPECT_EQ(area.overlapCount(), 2);
}

}  // namespace

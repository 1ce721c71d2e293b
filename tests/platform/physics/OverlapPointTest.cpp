/*
 * Asks whether a point lies inside a collider, in two ways that must agree: the collider's own
 * test and the query over the physics world. Each case supplies a scene with one object named
 * "Shape", a world point and the expected answer. The scene is loaded, one physics step is run,
 * and then both questions are put. The table varies one property at a time, often in pairs of
 * points just inside and just outside a boundary, so that a wrong order of scale, rotation and
 * offset shows up as a failure.
 */
#include <gtest/gtest.h>

#include "platform/physics/Physics2D.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

namespace {

using engine::Vector2;

// One row of the table. The point is in world space, so it has to be worked out after the offset,
// scale, rotation and any parent have been applied to the shape.
struct PointCase {
    const char* name;
    const char* shape;  // the object "Shape", possibly under a parent
    Vector2 point;
    // False also covers colliders that take no part at all, such as a disabled one or one on an
    // inactive object.
    bool inside;
};

// Joins the physics fixture with the parameter interface, since the fixture base is not itself a
// parameterised test.
class ColliderPointTest : public test::PhysicsTest, public ::testing::WithParamInterface<PointCase> {};

// The collider's own test and the world query agree, for every shape, pose and scale.
TEST_P(ColliderPointTest, PointIsInsideExactlyWhenExpected) {
    const PointCase& c = GetParam();
    LoadObjects(c.shape);
    // The step comes between loading and asking because the world query answers from what the
    // physics world took in at its last step.
    PhysicsStep();
    auto* collider = Find("Shape").GetComponent<engine::Collider2D>();
    // The component has to be found even when it is disabled or its object is inactive; those
    // cases expect a collider that answers no, not a missing one.
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->OverlapPoint(c.point), c.inside);
    // The scene holds a single collider, so a hit must be that very pointer and a miss must be
    // null.
    EXPECT_EQ(engine::Physics2D::OverlapPoint(c.point), c.inside ? collider : nullptr);
}

// Builds a box 2 wide and 1 high, with the argument spliced in as further fields of the object.
// Neighbouring string literals are joined at compile time, so the argument must itself be a
// literal.
#define BOX(extra) R"({"name": "Shape", )" extra R"(, "components": [{"type": "BoxCollider2D", "size": [2, 1]}]})"
// The argument is one or more complete paths separated by commas; the macro adds the outer
// brackets of the list. This is how the two-path cases fit through the same macro as the single
// ones.
#define NOTCHED(winding)                                                                                        \
    R"({"name": "Shape", "components": [{"type": "PolygonCollider2D", "paths": [)" winding R"(]}]})"

// Some points worked out: a 2x2 box turned by 45 degrees has a corner at 1.414 on the x axis, so
// (1.35, 0) is inside, while (0.9, 0.9) lies 1.27 along a local axis whose limit is 1. Mirroring
// an offset of (1, 0) puts the 2-wide box over x from -2 to 0. A circle of radius 1 scaled by (2,
// 0.5) takes the larger factor and reaches 2 upwards as well. Doubling the notched square in x
// moves its notch to x from 2 to 4, so (3, 2) is out and (5, 2) is in an arm.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ColliderPointTest,
    ::testing::Values(
        PointCase{"box_inside_corner", BOX(R"("position": [0, 0])"), {0.95f, 0.45f}, true},
        PointCase{"box_beyond_width", BOX(R"("position": [0, 0])"), {1.05f, 0}, false},
        PointCase{"box_moved", BOX(R"("position": [5, 5])"), {5.9f, 5.4f}, true},
        PointCase{"box_offset_inside",
                  R"({"name": "Shape", "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]}]})",
                  {1.9f, 0}, true},
        PointCase{"box_offset_leaves_origin_side",
                  R"({"name": "Shape", "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]}]})",
                  {-0.5f, 0}, false},
        PointCase{"box_rotated_reaches_further", BOX(R"("rotation": 90)"), {0, 0.95f}, true},
        PointCase{"box_rotated_is_narrow", BOX(R"("rotation": 90)"), {0.95f, 0}, false},
        PointCase{"box_rotated_45_corner_on_axis",
                  R"({"name": "Shape", "rotation": 45, "components": [{"type": "BoxCollider2D", "size": [2, 2]}]})",
                  {1.35f, 0}, true},
        PointCase{"box_rotated_45_old_corner_out",
                  R"({"name": "Shape", "rotation": 45, "components": [{"type": "BoxCollider2D", "size": [2, 2]}]})",
                  {0.9f, 0.9f}, false},
        PointCase{"box_non_uniform_scale_wide", BOX(R"("scale": [3, 1, 1])"), {2.9f, 0}, true},
        PointCase{"box_non_uniform_scale_not_tall", BOX(R"("scale": [3, 1, 1])"), {0, 0.55f}, false},
        PointCase{"box_mirrored_offset_flips_side",
                  R"({"name": "Shape", "scale": [-1, 1, 1], "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]}]})",
                  {-1.9f, 0}, true},
        PointCase{"box_mirrored_offset_leaves_other_side",
                  R"({"name": "Shape", "scale": [-1, 1, 1], "components": [{"type": "BoxCollider2D", "size": [2, 1], "offset": [1, 0]}]})",
                  {0.5f, 0}, false},
        // A child at local (1, 0) of a parent rotated 90 degrees and scaled (2, 1): the child's
        // width runs along the world y axis, doubled: x in [-0.5, 0.5], y in [0, 4].
        PointCase{"under_rotated_scaled_parent_inside",
                  R"({"name": "Parent", "rotation": 90, "scale": [2, 1, 1], "children": [
                       {"name": "Shape", "position": [1, 0], "components": [{"type": "BoxCollider2D", "size": [2, 1]}]}]})",
                  {0.45f, 3.9f}, true},
        PointCase{"under_rotated_scaled_parent_outside",
                  R"({"name": "Parent", "rotation": 90, "scale": [2, 1, 1], "children": [
                       {"name": "Shape", "position": [1, 0], "components": [{"type": "BoxCollider2D", "size": [2, 1]}]}]})",
                  {0.55f, 2}, false},
        PointCase{"circle_inside",
                  R"({"name": "Shape", "components": [{"type": "CircleCollider2D", "radius": 1}]})", {0.7f, 0.7f}, true},
        PointCase{"circle_outside_diagonal",
                  R"({"name": "Shape", "components": [{"type": "CircleCollider2D", "radius": 1}]})", {0.75f, 0.75f}, false},
        PointCase{"circle_takes_larger_scale",
                  R"({"name": "Shape", "scale": [2, 0.5, 1], "components": [{"type": "CircleCollider2D", "radius": 1}]})",
                  {0, 1.9f}, true},
        PointCase{"circle_offset_rotated",
                  R"({"name": "Shape", "rotation": 90, "components": [{"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 1]}]})",
                  {-1, 0}, true},
        PointCase{"circle_offset_rotated_not_unrotated",
                  R"({"name": "Shape", "rotation": 90, "components": [{"type": "CircleCollider2D", "radius": 0.5, "offset": [0, 1]}]})",
                  {0, 1}, false},
        PointCase{"concave_arm", NOTCHED("[[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]]"), {0.5f, 2.5f}, true},
        PointCase{"concave_notch", NOTCHED("[[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]]"), {1.5f, 2}, false},
        PointCase{"concave_base", NOTCHED("[[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]]"), {1.5f, 0.5f}, true},
        PointCase{"concave_clockwise_notch", NOTCHED("[[0,3],[1,3],[1,1],[2,1],[2,3],[3,3],[3,0],[0,0]]"), {1.5f, 2}, false},
        PointCase{"concave_clockwise_arm", NOTCHED("[[0,3],[1,3],[1,1],[2,1],[2,3],[3,3],[3,0],[0,0]]"), {2.5f, 2.5f}, true},
        PointCase{"second_path", NOTCHED("[[0,0],[1,0],[1,1],[0,1]], [[5,5],[6,5],[6,6],[5,6]]"), {5.5f, 5.5f}, true},
        PointCase{"between_paths", NOTCHED("[[0,0],[1,0],[1,1],[0,1]], [[5,5],[6,5],[6,6],[5,6]]"), {3, 3}, false},
        PointCase{"concave_scaled_notch",
                  R"({"name": "Shape", "scale": [2, 1, 1], "components": [{"type": "PolygonCollider2D", "paths": [[[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]]]}]})",
                  {3, 2}, false},
        PointCase{"concave_scaled_arm",
                  R"({"name": "Shape", "scale": [2, 1, 1], "components": [{"type": "PolygonCollider2D", "paths": [[[0,0],[3,0],[3,3],[2,3],[2,1],[1,1],[1,3],[0,3]]]}]})",
                  {5, 2}, true},
        PointCase{"edge_holds_no_point",
                  R"({"name": "Shape", "components": [{"type": "EdgeCollider2D", "points": [[-1, 0], [1, 0]]}]})", {0, 0}, false},
        PointCase{"disabled_collider",
                  R"({"name": "Shape", "components": [{"type": "BoxCollider2D", "enabled": false}]})", {0, 0}, false},
        PointCase{"trigger_counts",
                  R"({"name": "Shape", "components": [{"type": "BoxCollider2D", "isTrigger": true}]})", {0, 0}, true},
        PointCase{"inactive_object",
                  R"({"name": "Shape", "active": false, "components": [{"type": "BoxCollider2D"}]})", {0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

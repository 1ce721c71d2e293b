/*
 * Checks that a path is split into convex counter-clockwise pieces of at most 8 corners whose
 * areas add up to the area of the path. The helpers measure signed area and turning direction
 * independently of the code under test, and one parameterised test applies them to each path in
 * the table. A path with an expected area of 0 takes a separate branch, where no pieces may come
 * back.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/ConvexDecomposition.h"

namespace {

using engine::ConvexPiece;
using engine::Vector2;

// Sums the cross products of neighbouring corners and halves the total. The result is signed: the
// counter-clockwise unit square sums to 2 and gives 1, the clockwise one gives -1.
double Area(const std::vector<Vector2>& ring) {
    double twice = 0;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vector2 p = ring[i], q = ring[(i + 1) % ring.size()];
        twice += double(p.x) * q.y - double(q.x) * p.y;
    }
    return twice / 2;
}

bool IsConvexCounterClockwise(const ConvexPiece& piece) {
    for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
        // The cross product must be strictly positive, so a straight corner fails as well as a
        // right turn. A ring of two points fails too, because c wraps round to a and the product
        // is 0.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

std::vector<Vector2> RegularPolygon(int corners, float radius) {
    std::vector<Vector2> ring;
    for (int i = 0; i < corners; ++i) {
        const double angle = 2 * 3.14159265358979 * i / corners;
        ring.push_back({static_cast<float>(radius * std::cos(angle)), static_cast<float>(radius * std::sin(angle))});
    }
    return ring;
}

struct DecompositionCase {
    const char* name;
    std::vector<Vector2> path;
    double area;         // 0: degenerate, no pieces
    std::size_t maxPieces;
};

class ConvexDecompositionTest : public ::testing::TestWithParam<DecompositionCase> {};

TEST_P(ConvexDecompositionTest, PiecesAreConvexWithinTheCornerLimitAndCoverThePathArea) {
    const DecompositionCase& c = GetParam();
    const auto pieces = engine::DecomposeIntoConvexPieces(c.path, 8);
    if (c.area == 0) {
        EXPECT_TRUE(pieces.empty());
        return;
    }
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), c.maxPieces);
    double total = 0;
    for (const ConvexPiece& piece : pieces) {
        EXPECT_LE(piece.size(), 8u);
        EXPECT_TRUE(IsConvexCounterClockwise(piece));
        total += Area(piece);
    }
    // The tolerance scales with the area, so the tiny L shape of 3e-6 is held to 3e-10 and not to
    // a fixed margin that would hide any error.
    EXPECT_NEAR(total, c.area, c.area * 1e-4);
}

// A 3x3 square with a notch 1 wide and 2 deep cut from the top, so its area is 9 - 2 = 7.
const std::vector<Vector2> kNotchedSquare{{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

// The bow tie is degenerate because its two lobes wind in opposite directions and their signed
// areas cancel to 0. The closed path must lose both its repeated first point and the straight
// corner (1, 0) to come back as one strictly convex piece.
INSTANTIATE_TEST_SUITE_P(
    Paths, ConvexDecompositionTest,
    ::testing::Values(
        DecompositionCase{"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        DecompositionCase{"clockwise_square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        DecompositionCase{"closed_with_repeat_and_straight_corner", {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 0}}, 4, 1},
        DecompositionCase{"l_shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 2},
        DecompositionCase{"notched_square", kNotchedSquare, 7, 4},
        DecompositionCase{"twenty_corners", RegularPolygon(20, 1), Area(RegularPolygon(20, 1)), 4},
        DecompositionCase{"tiny_scale_l_shape", {{0, 0}, {2e-3f, 0}, {2e-3f, 1e-3f}, {1e-3f, 1e-3f}, {1e-3f, 2e-3f}, {0, 2e-3f}}, 3e-6, 2},
        DecompositionCase{"two_points", {{0, 0}, {1, 1}}, 0, 0},
        DecompositionCase{"all_on_a_line", {{0, 0}, {1, 1}, {2, 2}, {3, 3}}, 0, 0},
        DecompositionCase{"bow_tie", {{0, 0}, {1, 1}, {1, 0}, {0, 1}}, 0, 0},
        DecompositionCase{"same_point_repeated", {{1, 1}, {1, 1}, {1, 1}}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

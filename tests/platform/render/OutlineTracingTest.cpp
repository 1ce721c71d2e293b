/*
 * Draws tiny pictures as rows of text, traces them with TraceOutlines and judges the paths by
 * number, area, corner count and position. Areas carry a sign, so one sorted list tells outer
 * paths from holes without relying on the order in which paths come back.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/render/OutlineTracing.h"

namespace {

using engine::Outline;

// A texture from rows of text, top row first: '#' is solid, anything else clear.
engine::Texture Picture(const std::vector<std::string>& rows) {
    engine::Texture t;
    // The first row sets the width, so there must be at least one row and none may be shorter than
    // the first. Only alpha is written below, as the shape lies in that alone.
    t.Resize(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < t.height; ++y)
        for (int x = 0; x < t.width; ++x) t.rgba[(y * t.width + x) * 4 + 3] = rows[y][x] == '#' ? 255 : 0;
    return t;
}

float Area(const Outline& path) { return engine::SignedArea2(path) / 2; }

std::vector<float> SortedAreas(const std::vector<Outline>& paths) {
    std::vector<float> areas;
    for (const auto& p : paths) areas.push_back(Area(p));
    std::sort(areas.begin(), areas.end());
    return areas;
}

TEST(OutlineTracingTest, SquareWithAHoleGivesAnOuterPathAndAHolePath) {
    const auto paths = engine::TraceOutlines(Picture({
        "......",
        ".####.",
        ".#..#.",
        ".#..#.",
        ".####.",
        "......",
    }));
    // Outer path counter-clockwise around 16 pixels, hole clockwise around 4.
    EXPECT_THAT(SortedAreas(paths), ::testing::ElementsAre(-4.0f, 16.0f));
    for (const auto& p : paths) EXPECT_EQ(p.size(), 4u) << "straight sides simplify to corners";
}

TEST(OutlineTracingTest, TwoSeparatePiecesGiveTwoPaths) {
    const auto paths = engine::TraceOutlines(Picture({
        "##....",
        "##....",
        "....##",
        "....##",
    }));
    EXPECT_THAT(SortedAreas(paths), ::testing::ElementsAre(4.0f, 4.0f));
}

TEST(OutlineTracingTest, PiecesTouchingOnlyAtACornerStaySeparate) {
    const auto paths = engine::TraceOutlines(Picture({
        "#.",
        ".#",
    }));
    // A trace that joined the two pixels through their shared corner would give one path of area 2
    // instead.
    EXPECT_THAT(SortedAreas(paths), ::testing::ElementsAre(1.0f, 1.0f));
}

TEST(OutlineTracingTest, PointsAreInPixelsFromTheBottomLeft) {
    const auto paths = engine::TraceOutlines(Picture({
        "##..",
        "##..",
        "....",
    }));
    ASSERT_EQ(paths.size(), 1u);
    // Heights count upwards: the solid rows are the top two of three, so they span y from 1 to 3,
    // not 0 to 2.
    for (const auto& p : paths[0]) {
        EXPECT_TRUE(p.x == 0 || p.x == 2) << p.x;
        EXPECT_TRUE(p.y == 1 || p.y == 3) << p.y;
    }
}

TEST(OutlineTracingTest, ADiagonalEdgeIsSimplifiedWithinTheTolerance) {
    std::vector<std::string> rows;
    // Row y has 40 - y solid pixels, so the whole has 40 + 39 + ... + 1 = 820. Traced exactly, the
    // staircase would have some 80 corners; the checks below allow 6, and let the area move by 40,
    // as a straight cut across the steps shifts it.
    for (int y = 0; y < 40; ++y) rows.push_back(std::string(40 - y, '#') + std::string(y, '.'));
    const auto paths = engine::TraceOutlines(Picture(rows), 128, 1.0f);
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_LE(paths[0].size(), 6u);
    EXPECT_NEAR(Area(paths[0]), 40 * 41 / 2.0f, 40);
}

TEST(OutlineTracingTest, EmptyPictureHasNoOutline) {
    EXPECT_TRUE(engine::TraceOutlines(Picture({"...", "..."})).empty());
}

}  // namespace

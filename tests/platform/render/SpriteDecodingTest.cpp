/*
 * Writes small picture files into a temporary folder, decodes them with DecodeSpriteFile and
 * checks size, pixels, pivot and physics outline. A side file beside the picture can replace the
 * defaults, and a file that can't be read must give an empty result.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "platform/render/SpriteDecoding.h"

namespace {

class SpriteDecodingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("tuftkins-sprites-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    std::filesystem::path Write(const std::string& name, const std::string& text) const {
        // The stream is a temporary, closed at the end of this statement, so the text is on file
        // before the path is handed out.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    std::filesystem::path folder;
};

// 200x100 pixels: a red square on the left half, the right half clear.
constexpr const char* kHalfRed = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <rect x="0" y="0" width="100" height="100" fill="#ff0000"/></svg>)";

TEST_F(SpriteDecodingTest, SvgIsDrawnAtItsPixelSizeWithDefaultsAndAnOutline) {
    const auto sprite = engine::DecodeSpriteFile(Write("Half.svg", kHalfRed), "Half");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->pixelWidth(), 200);
    EXPECT_EQ(sprite->pixelHeight(), 100);
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100);
    EXPECT_EQ(sprite->pivot, engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->texture->AlphaAt(50, 50), 255);
    EXPECT_EQ(sprite->texture->rgba[(50 * 200 + 50) * 4 + 0], 255);
    EXPECT_EQ(sprite->texture->AlphaAt(150, 50), 0);
    // The outline is the left half, in units around the centre pivot: x from -1 to 0, y from -0.5 to 0.5.
    ASSERT_EQ(sprite->physicsShapes.size(), 1u);
    for (const auto& p : sprite->physicsShapes[0]) {
        EXPECT_TRUE(std::abs(p.x + 1) < 1e-4f || std::abs(p.x) < 1e-4f) << p.x;
        EXPECT_NEAR(std::abs(p.y), 0.5f, 1e-4f);
    }
}

TEST_F(SpriteDecodingTest, SideFileSetsPixelsPerUnitAndPivot) {
    // Written before decoding, under the same stem as the picture.
    Write("Half.sprite.json", R"({"pixelsPerUnit": 50, "pivot": [0, 0]})");
    const auto sprite = engine::DecodeSpriteFile(Write("Half.svg", kHalfRed), "Half");
    ASSERT_TRUE(sprite);
    // At 50 pixels per unit, 200 by 100 pixels make 4 by 2 units.
    EXPECT_EQ(sprite->size(), engine::Vector2(4, 2));
    EXPECT_EQ(sprite->pivot, engine::Vector2(0, 0));
    // With the pivot in the corner, the outline starts at x = 0 where the centre pivot gave -1.
    // The small margin is for rounding.
    for (const auto& p : sprite->physicsShapes.at(0)) EXPECT_GE(p.x, -1e-4f);
}

TEST_F(SpriteDecodingTest, UnreadableFileGivesNone) {
    EXPECT_FALSE(engine::DecodeSpriteFile(Write("Broken.svg", "not a picture"), "Broken"));
    EXPECT_FALSE(engine::DecodeSpriteFile(Write("Broken.png", "not a picture"), "Broken"));
}

}  // namespace

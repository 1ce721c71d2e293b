// The story clips that assets/scripts/make_videos.py makes: one for each story starter, about five
// seconds of moving pictures at 640x360 made from the game's own sprites, with a tune.
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "core/world/WorldManager.h"
#include "core/world/WorldManagerNames.h"
#include "platform/video/VideoDecoder.h"

namespace {

const std::filesystem::path kAssets = TUFTKINS_ASSET_DIR;

const nlohmann::json& Manifest() {
    static const nlohmann::json manifest = [] {
        std::ifstream in(kAssets / "videos" / "clips.json");
        return nlohmann::json::parse(in);
    }();
    return manifest;
}

std::vector<std::string> StoryNames() {
    std::vector<std::string> names;
    for (const auto& story : Manifest().at("stories")) names.push_back(story.at("name"));
    return names;
}

// How far apart two pictures are: the mean of every channel's difference, 0 to 255.
double Difference(const engine::Texture& a, const engine::Texture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgba.size(); ++i) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    return sum / static_cast<double>(a.rgba.size());
}

TEST(StoryClipsTest, EveryStoryStarterHasItsStoryUnderItsOwnName) {
    const auto& names = engine::EnumTraits<WorldManager::StorystarterName>::names;
    EXPECT_THAT(StoryNames(), ::testing::ElementsAreArray(std::vector<std::string>(names.begin(), names.end())));
}

class StoryClipTest : public ::testing::TestWithParam<std::string> {};

TEST_P(StoryClipTest, IsAboutFiveSecondsOfMovingPicturesFromTheGamesSprites) {
    const auto file = kAssets / "videos" / (GetParam() + ".mp4");
    engine::VideoDecoder decoder(file);
    EXPECT_NEAR(decoder.length(), 5.0, 0.1);
    EXPECT_EQ(decoder.width(), 640);
    EXPECT_EQ(decoder.height(), 360);
    // A picture each second: every one differs from the one before.
    std::vector<engine::Texture> seconds;
    int pictures = 0;
    while (const auto at = decoder.DecodeNext()) {
        if (pictures++ % 30 != 15) continue;
        seconds.emplace_back();
        decoder.ConvertInto(seconds.back());
    }
    EXPECT_NEAR(pictures, 150, 2);
    ASSERT_EQ(seconds.size(), 5u);
    for (std::size_t i = 1; i < seconds.size(); ++i) EXPECT_GT(Difference(seconds[i - 1], seconds[i]), 0.5) << "second " << i;
    for (const auto& story : Manifest().at("stories"))
        if (story.at("name") == GetParam())
            for (const auto& picture : story.at("pictures"))
                EXPECT_TRUE(std::filesystem::exists(kAssets / "sprites" / (picture.get<std::string>() + ".svg"))) << picture;
}

TEST_P(StoryClipTest, PlaysATuneThroughout) {
    const auto file = kAssets / "videos" / (GetParam() + ".mp4");
    const engine::AudioClipPtr sound = engine::VideoDecoder::DecodeSound(file, GetParam());
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->length(), 5.0, 0.1);
    // Each second has notes in it: loud enough to hear, soft enough not to clip.
    const auto& samples = sound->samples;
    const std::size_t second = engine::AudioClip::kMixRate * 2;
    for (std::size_t s = 0; s + 1 < 5; ++s) {
        double sum = 0, peak = 0;
        for (std::size_t i = s * second; i < (s + 1) * second && i < samples.size(); ++i) {
            sum += double(samples[i]) * samples[i];
            peak = std::max(peak, double(std::abs(samples[i])));
        }
        const double loudness = std::sqrt(sum / double(second));
        EXPECT_GT(loudness, 0.03) << "second " << s;
        EXPECT_LT(peak, 0.99) << "second " << s;
    }
}

INSTANTIATE_TEST_SUITE_P(Stories, StoryClipTest, ::testing::ValuesIn(StoryNames()),
                         [](const auto& info) { return info.param; });

}  // namespace

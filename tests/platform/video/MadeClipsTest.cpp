/*
 * Decodes each clip named in the manifest and checks its pictures and its sound against the values
 * recorded there. The picture test runs through the whole file and samples the background colour
 * in two stretches of time; the sound test decodes the audio separately and measures pitch and
 * loudness. A last test gives the decoder a file of another kind.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/video/VideoDecoder.h"
#include "tests/platform/video/VideoTestSupport.h"

namespace {

class MadeClipsTest : public ::testing::TestWithParam<test::MadeClip> {};

std::filesystem::path FileOf(const test::MadeClip& clip) {
    return std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / (clip.name + ".mp4");
}

TEST_P(MadeClipsTest, DecodedPicturesShowTheColoursTheScriptPainted) {
    const test::MadeClip& clip = GetParam();
    const test::MadeClips& made = test::VideoManifest();
    engine::VideoDecoder decoder(FileOf(clip));
    EXPECT_NEAR(decoder.length(), clip.seconds, 0.05);
    engine::Texture texture;
    int pictures = 0;
    // Without these flags a decoder that delivered no picture in one of the stretches would skip
    // the colour checks and still pass.
    bool sawFirst = false, sawSecond = false;
    while (const auto at = decoder.DecodeNext()) {
        ++pictures;
        const double share = *at / clip.seconds;
        // The stretches keep clear of the colour change at half time: for a 3 s clip they are
        // below 0.6 s and from 1.65 to 2.25 s. Other pictures are decoded and counted but not
        // converted.
        if (share < 0.2 || (share > 0.55 && share < 0.75)) {
            decoder.ConvertInto(texture);
            const auto colour = test::BackgroundPixel(texture);
            const auto& expected = share < 0.5 ? clip.firstColour : clip.secondColour;
            EXPECT_TRUE(test::SameColour(colour, expected))
                << clip.name << " at " << *at << " s: " << colour[0] << "," << colour[1] << "," << colour[2];
            (share < 0.5 ? sawFirst : sawSecond) = true;
        }
    }
    EXPECT_TRUE(sawFirst && sawSecond);
    EXPECT_EQ(texture.width, made.width);
    EXPECT_EQ(texture.height, made.height);
    EXPECT_NEAR(pictures, clip.seconds * made.fps, 1);
}

TEST_P(MadeClipsTest, DecodedSoundIsTheScriptsTone) {
    const test::MadeClip& clip = GetParam();
    engine::AudioClipPtr sound = engine::VideoDecoder::DecodeSound(FileOf(clip), clip.name);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->length(), clip.seconds, 0.05);
    // Half a second in, the measurement is clear of the sound's start; it covers one second, so a
    // clip must last at least 1.5 s.
    EXPECT_NEAR(test::ToneFrequency(sound->samples, 0.5, 1.0), clip.toneHz, clip.toneHz * 0.01);
    EXPECT_NEAR(test::Loudness(sound->samples, 0.5, 1.0), test::VideoManifest().toneAmplitude / std::sqrt(2.0), 0.01);
}

// The manifest is read while the tests are being registered, before the first one runs. Clip names
// become test names, so they must be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Assets, MadeClipsTest, ::testing::ValuesIn(test::VideoManifest().clips),
                         [](const auto& info) { return info.param.name; });

TEST(VideoDecoderTest, FileThatIsNotAVideoIsRefusedWithTheReason) {
    const auto notVideo = std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / "clips.json";
    // The braces matter: with parentheses the statement would declare a variable called notVideo
    // instead of constructing a decoder from the path.
    EXPECT_THROW(engine::VideoDecoder{notVideo}, std::runtime_error);
}

}  // namespace

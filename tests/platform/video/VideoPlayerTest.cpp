/*
 * Runs a video player in a headless engine on a fixed clock and checks what a viewer would see and
 * hear. The playback tests start from LoadScreen, call Play, advance with StepSeconds and then
 * compare a background pixel of the player's texture with the two colours in the clip manifest.
 * Because the colour changes at 1.5 s, one pixel tells which half of the clip is showing. The
 * end-of-clip event adds to ends_, and sound is measured from the samples of the offline audio
 * output.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "tests/platform/video/VideoTestSupport.h"
#include "tests/support/EngineFixture.h"

namespace {

// PatternBalloon: 3 s, its first colour for 1.5 s, then its second, and a tone throughout.
class VideoPlayerTest : public test::EngineFixture {
protected:
    // Puts the renderer, the audio source and the player on one object, so the player's
    // targetRenderer and audioSource both name its own object. The looping flag goes into the text
    // as a bare JSON true or false, without quotes.
    engine::VideoPlayer& LoadScreen(bool looping = false) {
        const std::string scene = R"({"objects": [{"name": "Screen", "components": [
          {"type": "SpriteRenderer"}, {"type": "AudioSource", "outputAudioMixerGroup": "Music"},
          {"type": "VideoPlayer", "clip": "PatternBalloon", "targetRenderer": "Screen", "audioSource": "Screen",
           "isLooping": )" + std::string(looping ? "true" : "false") + "}]}]}";
        player_ = LoadSceneText("Screen", scene)->FindObject("Screen")->GetComponent<engine::VideoPlayer>();
        // Subscribed before any Play, so ends_ counts from the first pass.
        player_->loopPointReached.Subscribe(this, [this](engine::VideoPlayer&) { ++ends_; });
        return *player_;
    }
    std::array<int, 3> Shown() const { return test::BackgroundPixel(*player_->texture()); }
    const test::MadeClip& balloon() const { return test::ManifestClip("PatternBalloon"); }
    // Clears the output first, so sample 0 is the start of the measured stretch and Loudness can
    // read from 0 to `seconds`.
    float HeardLoudnessOver(double seconds) {
        auto* offline = engine::AudioSystem::Current().offline();
        offline->Clear();
        StepSeconds(seconds);
        return test::Loudness(offline->samples(), 0, seconds);
    }

    engine::VideoPlayer* player_ = nullptr;
    int ends_ = 0;
};

TEST_F(VideoPlayerTest, PlayShowsTheFirstPictureAtOnceThroughTheSprite) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.texture()->width, 640);
    EXPECT_EQ(player.texture()->height, 360);
    // No frame is stepped between Play and these checks, so Play itself has to put the first
    // picture into the texture.
    EXPECT_TRUE(test::SameColour(Shown(), balloon().firstColour));
    const auto* renderer = player.GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(renderer->sprite, player.sprite());
    EXPECT_EQ(renderer->sprite->texture, player.texture());
}

TEST_F(VideoPlayerTest, PicturesFollowTheFixedClock) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    // Read after Play, so the picture that Play shows is not among the 30 counted below.
    const auto version = player.texture()->version;
    StepSeconds(1);
    EXPECT_TRUE(test::SameColour(Shown(), balloon().firstColour));
    EXPECT_EQ(player.texture()->version, version + 30) << "one new picture per frame at 30 frames a second";
    StepSeconds(1);
    EXPECT_TRUE(test::SameColour(Shown(), balloon().secondColour));
    // 2 s of a 3 s clip is 0.667. The tolerance of 0.01 is 0.03 s of the clip, a little less than
    // one picture at 30 a second.
    EXPECT_NEAR(player.progress(), 2.0 / 3, 0.01);
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndPlayResumes) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    StepSeconds(1);
    player.Pause();
    const auto version = player.texture()->version;
    const double time = player.time();
    // Had the clip run on, it would stand at 1 + 1.5 = 2.5 s, so a leaking clock would show in the
    // version and in the time, which must match exactly.
    StepSeconds(1.5);
    EXPECT_TRUE(player.isPaused());
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.texture()->version, version);
    EXPECT_EQ(player.time(), time);
    EXPECT_FALSE(player.GetComponent<engine::AudioSource>()->isPlaying());
    player.Play();
    EXPECT_TRUE(player.GetComponent<engine::AudioSource>()->isPlaying());
    // Resuming at 1 s gives 1.7 s, past the colour change at 1.5 s. A restart would give 0.7 s and
    // still show the first colour, so the second colour proves that the position was kept.
    StepSeconds(0.7);
    EXPECT_TRUE(test::SameColour(Shown(), balloon().secondColour));
}

TEST_F(VideoPlayerTest, EndOfClipIsReportedOnceAndThePictureStays) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    // 2.9 s is just short of the 3 s end, and the next 0.3 s crosses it at 3.2 s, so the event is
    // pinned to that short stretch.
    StepSeconds(2.9);
    EXPECT_EQ(ends_, 0);
    StepSeconds(0.3);
    EXPECT_EQ(ends_, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.progress(), 1);
    // Two more seconds after the end show that the finished clip neither reports again nor changes
    // its picture.
    StepSeconds(2);
    EXPECT_EQ(ends_, 1);
    EXPECT_TRUE(test::SameColour(Shown(), balloon().secondColour));
}

TEST_F(VideoPlayerTest, LoopingClipReportsEveryPassAndStartsOver) {
    engine::VideoPlayer& player = LoadScreen(true);
    player.Play();
    // 6.5 s is two full passes of 3 s and 0.5 s of the third: two reports, and the first colour
    // again.
    StepSeconds(6.5);
    EXPECT_EQ(ends_, 2);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(test::SameColour(Shown(), balloon().firstColour));
}

TEST_F(VideoPlayerTest, StopRewindsSoTheNextPlayStartsFromTheBeginning) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    // Stops in the second colour, so the first colour after the next Play can only come from
    // rewinding.
    StepSeconds(2);
    player.Stop();
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(player.time(), 0);
    player.Play();
    EXPECT_TRUE(test::SameColour(Shown(), balloon().firstColour));
}

TEST_F(VideoPlayerTest, SoundPlaysThroughTheSourcesMixerGroup) {
    engine::VideoPlayer& player = LoadScreen();
    player.Play();
    EXPECT_NEAR(HeardLoudnessOver(1), test::VideoManifest().toneAmplitude / std::sqrt(2.0), 0.01);
    // At -80 dB a plain gain would leave 0.0001 of the amplitude. The check below asks for exactly
    // 0, so this level has to count as silence.
    engine::AudioSystem::Current().mixer().SetFloat("musicVolume", -80);
    // One frame passes under the new volume, and HeardLoudnessOver then clears the samples, so
    // sound rendered before the change is not measured.
    Step();
    EXPECT_EQ(HeardLoudnessOver(0.5), 0);
}

TEST_F(VideoPlayerTest, InterfaceImageShowsThePictureToo) {
    engine::Scene* scene = LoadSceneText("Overlay", R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}],
      "children": [{"name": "Screen", "components": [{"type": "RectTransform"}, {"type": "Image"}]},
                   {"name": "Player", "components": [{"type": "VideoPlayer", "clip": "Pattern", "targetImage": "Canvas/Screen"}]}]}]})");
    auto* player = scene->FindObject("Player")->GetComponent<engine::VideoPlayer>();
    auto* image = scene->FindObject("Screen")->GetComponent<engine::Image>();
    // Checked before Play: the image has the player's sprite as soon as the scene has loaded, and
    // playing only changes the texture behind it.
    EXPECT_EQ(image->sprite, player->sprite());
    player->Play();
    EXPECT_TRUE(test::SameColour(test::BackgroundPixel(*image->sprite->texture), test::ManifestClip("Pattern").firstColour));
}

TEST_F(VideoPlayerTest, MissingClipIsALoadError) {
    // The test looks for the error in the log, and the load call itself has to return without
    // throwing.
    LoadSceneText("Bad", R"({"objects": [{"name": "S", "components": [{"type": "VideoPlayer", "clip": "NoSuchVideo"}]}]})");
    EXPECT_TRUE(engine::Log::Contains("no video clip \"NoSuchVideo\""));
}

}  // namespace

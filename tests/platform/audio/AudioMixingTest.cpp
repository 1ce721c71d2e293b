/*
 * Plays a known tone through the real mixer into an offline output and judges volume by the
 * loudest sample that comes out. LoadSpeaker builds a scene with a camera and one source, a test
 * starts or changes that source, and PeakOver runs the engine and measures the result. Expected
 * peaks are kTonePeak times a gain worked out from decibels or distance. Measuring also moves
 * playback and tweens forward, so the order of calls within a test matters.
 */
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "tests/support/EngineFixture.h"

namespace {

// test_tone_440 is one second of a 440 Hz sine at half of full scale (assets/scripts/make_sounds.py).
constexpr float kTonePeak = 0.5f;

class AudioMixingTest : public test::EngineFixture {
protected:
    engine::AudioSystem& audio() { return engine::AudioSystem::Current(); }
    engine::AudioMixer& mixer() { return audio().mixer(); }

    // A main camera at the origin and one looping tone source at `position`.
    engine::AudioSource& LoadSpeaker(engine::Vector3 position, float spatialBlend, const char* group = "SoundEffects") {
        // The fixed maxDistance of 20 is what the expected distance gains are based on. The source
        // does not start here; tests call Play themselves.
        const std::string scene = R"({"objects": [
          {"name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
          {"name": "Speaker", "position": [)" + std::to_string(position.x) + "," + std::to_string(position.y) + "," +
                                  std::to_string(position.z) + R"(], "components": [{"type": "AudioSource",
            "clip": "test_tone_440", "loop": true, "outputAudioMixerGroup": ")" + group + R"(",
            "spatialBlend": )" + std::to_string(spatialBlend) + R"(, "maxDistance": 20}]}]})";
        engine::Scene* s = LoadSceneText("Speaker", scene);
        return *s->FindObject("Speaker")->GetComponent<engine::AudioSource>();
    }

    // The loudest sample heard over the next `seconds`.
    float PeakOver(double seconds) {
        // Samples from earlier steps are dropped first, or a loud moment before the measurement
        // would decide the peak. Even 0.3 s holds 132 periods of the tone, enough to meet its
        // crest.
        audio().offline()->Clear();
        StepSeconds(seconds);
        const auto& samples = audio().offline()->samples();
        float peak = 0;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }
};

TEST_F(AudioMixingTest, WavClipKeepsItsLengthInSecondsAndItsFormat) {
    engine::AudioClipPtr clip = audio().clips().Get("test_tone_440");
    ASSERT_NE(clip, nullptr);
    EXPECT_NEAR(clip->length(), 1.0f, 1e-3f);
    // The clip reports the format of its sound file, 22050 Hz mono, whatever rate the mixer runs
    // at.
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->channels, 1);
}

TEST_F(AudioMixingTest, MissingClipIsALoadErrorNamingTheField) {
    // The load reports the bad field through the log, so the test looks there for both the field
    // and the clip name.
    LoadSceneText("Broken", R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "clip": "no_such_sound"}]}]})");
    EXPECT_TRUE(engine::Log::Contains("field clip"));
    EXPECT_TRUE(engine::Log::Contains("no_such_sound"));
}

TEST_F(AudioMixingTest, UnknownMixerGroupIsALoadError) {
    LoadSceneText("Broken", R"({"objects": [{"name": "S", "components": [{"type": "AudioSource", "outputAudioMixerGroup": "Voices"}]}]})");
    EXPECT_TRUE(engine::Log::Contains("no mixer group \"Voices\""));
}

struct VolumeCase {
    const char* name;
    std::vector<std::pair<const char*, float>> parameters;
    float expectedRatio;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Failures then show the case name instead of raw bytes.
void PrintTo(const VolumeCase& c, std::ostream* out) { *out << c.name; }

class MixerVolumeTest : public AudioMixingTest, public ::testing::WithParamInterface<VolumeCase> {};

// Gain is 10^(dB/20), so -6.0206 dB gives 0.5, and group and master multiply to 0.25. A case lists
// just the parameters it changes; the others stay at 0 dB, which is full volume.
const VolumeCase kVolumeCases[] = {
    {"FullVolume", {}, 1},
    {"MinusSixDecibelsHalves", {{"sfxVolume", -6.0206f}}, 0.5f},
    {"GroupAndMasterMultiply", {{"sfxVolume", -6.0206f}, {"masterVolume", -6.0206f}}, 0.25f},
    {"OtherGroupsLeaveItAlone", {{"musicVolume", -80}, {"toolsVolume", -20}}, 1},
    {"MinusEightyIsSilence", {{"sfxVolume", -80}}, 0},
    {"SilentMasterSilencesAll", {{"masterVolume", -80}}, 0},
};

TEST_P(MixerVolumeTest, HeardAmplitude) {
    // Parameters are set before the scene loads, so this also relies on loading a scene leaving
    // the mixer's values alone.
    for (const auto& [parameter, decibels] : GetParam().parameters) ASSERT_TRUE(mixer().SetFloat(parameter, decibels));
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.Play();
    EXPECT_NEAR(PeakOver(0.5), kTonePeak * GetParam().expectedRatio, 0.005f);
}

// The case name becomes part of the test name, so it must be unique and made of letters and digits
// only.
INSTANTIATE_TEST_SUITE_P(Parameters, MixerVolumeTest, ::testing::ValuesIn(kVolumeCases),
                         [](const auto& info) { return info.param.name; });

struct RolloffCase {
    const char* name;
    engine::Vector3 position;
    float spatialBlend;
    float expectedRatio;
};

void PrintTo(const RolloffCase& c, std::ostream* out) { *out << c.name; }

class RolloffTest : public AudioMixingTest, public ::testing::WithParamInterface<RolloffCase> {};

// The gain falls in a straight line from 1 at the listener to 0 at 20 units, measured in x and y
// only. {6, 8, 0} is 10 units away, so 1 - 10/20 = 0.5. A spatialBlend of 0.5 averages that with
// the flat gain of 1: 0.5 * 1 + 0.5 * 0.5 = 0.75.
const RolloffCase kRolloffCases[] = {
    {"HalfTheMaximumDistanceHalves", {6, 8, 0}, 1, 0.5f},
    {"AtTheListener", {0, 0, 0}, 1, 1},
    {"DepthIsNotDistance", {0, 0, 50}, 1, 1},
    {"BeyondTheMaximumIsSilent", {0, 25, 0}, 1, 0},
    {"FlatSourceIgnoresDistance", {6, 8, 0}, 0, 1},
    {"HalfSpatialMixesBoth", {6, 8, 0}, 0.5f, 0.75f},
};

TEST_P(RolloffTest, HeardAmplitude) {
    engine::AudioSource& source = LoadSpeaker(GetParam().position, GetParam().spatialBlend);
    source.Play();
    EXPECT_NEAR(PeakOver(0.5), kTonePeak * GetParam().expectedRatio, 0.005f);
}

INSTANTIATE_TEST_SUITE_P(Distances, RolloffTest, ::testing::ValuesIn(kRolloffCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(AudioMixingTest, SpatialSourceFollowsTheListenerAsTheCameraMoves) {
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 1);
    source.Play();
    engine().FindObject("Main Camera")->transform().SetPosition({10, 0, -10});
    // One frame passes with the camera in its new place before measuring, so sound mixed for the
    // old position stays out of the peak. The distance is now 10, half the maximum.
    Step();
    EXPECT_NEAR(PeakOver(0.5), kTonePeak * 0.5f, 0.005f);
}

TEST_F(AudioMixingTest, OneShotEndsAfterItsLengthAndLoopKeepsPlaying) {
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.loop = false;
    source.Play();
    StepSeconds(0.9);
    EXPECT_TRUE(source.isPlaying());
    // 1.1 s have passed in all, beyond the one-second clip.
    StepSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(PeakOver(0.3), 0);
    source.loop = true;
    source.Play();
    // Long enough to run past the end of the clip twice.
    StepSeconds(2.5);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioMixingTest, DeactivatingTheObjectSilencesTheSource) {
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.Play();
    Step();
    source.object().SetActive(false);
    // Checked before any further frame: deactivating stops the source at once, not at the next
    // step.
    EXPECT_FALSE(source.isPlaying());
    EXPECT_EQ(PeakOver(0.3), 0);
    source.Play();
    EXPECT_TRUE(engine::Log::Contains("Cannot play a disabled sound source"));
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixingTest, PauseHoldsThePlaceAndUnpauseGoesOn) {
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.loop = false;
    source.Play();
    StepSeconds(0.5);
    source.Pause();
    const float at = source.time();
    EXPECT_EQ(PeakOver(1), 0);
    EXPECT_EQ(source.time(), at);
    source.UnPause();
    // 0.5 s before the pause and 0.6 s after it exceed the clip's one second. A source that
    // started over on UnPause would still be playing here.
    StepSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioMixingTest, DestroyedSourceFallsSilent) {
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.Play();
    engine().Destroy(&source.object());
    // From here on the source reference must not be used, as its object has been destroyed.
    Step();
    EXPECT_EQ(PeakOver(0.3), 0);
}

TEST_F(AudioMixingTest, UnknownParameterIsRefused) {
    float value = 1;
    EXPECT_FALSE(mixer().SetFloat("voiceVolume", -10));
    EXPECT_FALSE(mixer().GetFloat("voiceVolume", value));
    EXPECT_FALSE(mixer().TweenFloat("voiceVolume", -10, 1));
    // A refused GetFloat leaves the caller's variable as it was.
    EXPECT_EQ(value, 1);
}

TEST_F(AudioMixingTest, ParameterTweenMovesFromItsCurrentValue) {
    ASSERT_TRUE(mixer().SetFloat("musicVolume", -20));
    ASSERT_TRUE(mixer().TweenFloat("musicVolume", -80, 1));
    StepSeconds(0.5);
    float value = 0;
    ASSERT_TRUE(mixer().GetFloat("musicVolume", value));
    // The tween is linear in decibels, not in amplitude: halfway from -20 to -80 is -50.
    EXPECT_NEAR(value, -50, 0.01f);
    StepSeconds(0.5);
    ASSERT_TRUE(mixer().GetFloat("musicVolume", value));
    EXPECT_EQ(value, -80);
}

TEST_F(AudioMixingTest, NewTweenOfAParameterReplacesTheRunningOneWhereItStands) {
    ASSERT_TRUE(mixer().TweenFloat("masterVolume", -80, 1));
    StepSeconds(0.5);
    ASSERT_TRUE(mixer().TweenFloat("masterVolume", 0, 0.5f));
    ASSERT_TRUE(mixer().TweenFloat("sfxVolume", -10, 0.5f));
    StepSeconds(0.2);
    float master = 0, sfx = 0;
    mixer().GetFloat("masterVolume", master);
    // The first tween had reached -40 when it was replaced. The new one covers 40 dB in 0.5 s, so
    // after 0.2 s it stands at -40 + 16 = -24. The sfxVolume tween started beside it must not
    // disturb it.
    EXPECT_NEAR(master, -24, 0.01f);
    StepSeconds(1);
    mixer().GetFloat("masterVolume", master);
    mixer().GetFloat("sfxVolume", sfx);
    // The replaced tween would have ended at -80, so an exact 0 shows that it is gone.
    EXPECT_EQ(master, 0);
    EXPECT_EQ(sfx, -10);
}

TEST_F(AudioMixingTest, ResetPutsEveryParameterBackAndStopsItsTween) {
    mixer().SetFloat("toolsVolume", -30);
    mixer().TweenFloat("musicVolume", -80, 1);
    StepSeconds(0.5);
    mixer().ResetParameters();
    // The music tween had half a second left. Waiting longer than that shows it was stopped and
    // not merely set back once.
    StepSeconds(1);
    for (const std::string& parameter : mixer().ParameterNames()) {
        float value = 1;
        ASSERT_TRUE(mixer().GetFloat(parameter, value));
        EXPECT_EQ(value, 0) << parameter;
    }
    EXPECT_THAT(mixer().ParameterNames(),
                testing::UnorderedElementsAre("masterVolume", "musicVolume", "sfxVolume", "toolsVolume", "placementVolume"));
}

TEST_F(AudioMixingTest, SilencedGroupIsHeardAgainWhenItsTweenRises) {
    mixer().SetFloat("sfxVolume", -80);
    engine::AudioSource& source = LoadSpeaker({0, 0, 0}, 0);
    source.Play();
    // Exactly zero, so -80 dB is treated as true silence; the plain formula would leave a peak of
    // 0.00005.
    EXPECT_EQ(PeakOver(0.3), 0);
    mixer().TweenFloat("sfxVolume", 0, 0.5f);
    // The wait outlasts the tween. The looping source has to keep running while silent, since
    // nobody calls Play again.
    StepSeconds(0.6);
    EXPECT_NEAR(PeakOver(0.3), kTonePeak, 0.005f);
}

}  // namespace

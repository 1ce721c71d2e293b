/*
 * Tests fades on the small test catalogue by stepping the engine and reading the first source of
 * the pool midway and after the end. PlayLooped starts a sound that loops until stopped, so when
 * it falls silent the fade is the cause and not the end of the clip. The expected levels follow
 * from each event's volume and fade times.
 */
#include <gmock/gmock.h>

#include "tests/core/audio/SoundFixture.h"

namespace {

class SoundFadeTest : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        LoadSounds();
    }

    engine::AudioSource& PlayLooped(const std::string& eventName) {
        AudioManager::PlaySound(eventName, true, 0, nullptr);
        return *PoolOf(eventName).at(0);
    }
};

TEST_F(SoundFadeTest, FadeOutStopsTheSourceAndRestoresItsVolume) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.25);
    // Halfway through the fade of 0.5 seconds, 0.8 has dropped to 0.4; the next 0.35 seconds take
    // it past the end.
    EXPECT_NEAR(source.volume, 0.4f, 0.05f);
    StepSeconds(0.35);
    EXPECT_FALSE(source.isPlaying());
    // The source is used again, so a volume left at 0 would make the next play silent.
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    Step(2);
    EXPECT_FALSE(source.object().activeSelf());
    AudioManager::PlaySound("tone", nullptr);
    EXPECT_NEAR(PeakOver(0.3), test::kTonePeak * 0.8f, 0.005f);
}

TEST_F(SoundFadeTest, SecondFadeKeepsTheVolumeFromBeforeTheFirst) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutSound("tone", 0);
    StepSeconds(0.25);
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
    // The second fade began near 0.4, but the level to restore is the one from before both fades.
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(SoundFadeTest, FadeOutInterruptedByAFadeInNeverKeepsALoweredVolume) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.25);
    AudioManager::FadeInEventSound("tone");
    // Cuts the fade in off after 0.2 of its 0.5 seconds, so the last fade out starts from an
    // in-between level that must not be kept.
    StepSeconds(0.2);
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(SoundFadeTest, FadeInRestartsTheSourceAndEndsAtFullVolume) {
    engine::AudioSource& source = PlayLooped("quiet");
    StepSeconds(0.5);
    AudioManager::FadeInEventSound("quiet");
    // Half a second had been played, so a time near 0 shows that the clip began again.
    EXPECT_LT(source.time(), 0.05f);
    StepSeconds(0.25);
    // A fade in aims at full volume and not at the event's own 0.25, so halfway it stands at 0.5.
    EXPECT_NEAR(source.volume, 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(source.volume, 1);
    EXPECT_NEAR(PeakOver(0.3), test::kTonePeak, 0.005f);
}

TEST_F(SoundFadeTest, FadeTimeOfZeroCompletesAtOnce) {
    engine::AudioSource& source = PlayLooped("instant");
    // A fade of 0 seconds ends within the call, so the checks follow without a step.
    AudioManager::FadeOutEventSound("instant");
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.6f);
    AudioManager::PlaySound("instant", true, 0, nullptr);
    AudioManager::FadeInEventSound("instant");
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 1);
}

TEST_F(SoundFadeTest, FadeWithoutBusySourcesDoesNothing) {
    AudioManager::FadeOutEventSound("tone");
    AudioManager::FadeInEventSound("tone");
    StepSeconds(1);
    engine::AudioSource& source = *PoolOf("tone").at(0);
    EXPECT_FALSE(source.object().activeSelf());
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    EXPECT_EQ(PeakOver(0.2), 0);
}

}  // namespace

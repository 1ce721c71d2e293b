/*
 * Fades looped sounds out and in through AudioManager and checks the pooled sources behind them. A
 * test starts a sound, steps the clock partway and then past the end of the fade, and reads the
 * source's volume and playing state, sometimes also the peak of what is heard. A finished fade-out
 * stops the source and gives back the volume it had before, while a finished fade-in ends at 1.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "tests/core/audio/SoundFixture.h"

namespace {

class SoundFadeTest : public test::SoundFixture {
protected:
    // The fixture must be set up before the sounds are loaded into it.
    void SetUp() override {
        SoundFixture::SetUp();
        LoadSounds();
    }

    // Returns the first source of the event's pool, which is the one playing as long as nothing
    // else has started the event.
    engine::AudioSource& PlayLooped(const std::string& eventName) {
        AudioManager::PlaySound(eventName, true, 0, nullptr);
        return *PoolOf(eventName).at(0);
    }
};

TEST_F(SoundFadeTest, FadeOutStopsTheSourceAndRestoresItsVolume) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.25);
    // Halfway down from 0.8, so about half a second is needed for the whole fade; 0.6 s in total
    // is past its end.
    EXPECT_NEAR(source.volume, 0.4f, 0.05f);
    StepSeconds(0.35);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
    Step(2);
    EXPECT_FALSE(source.object().activeSelf());
    AudioManager::PlaySound("tone", nullptr);
    // Played again, it is heard at 0.8 of the tone's peak, so the fade left nothing lowered
    // behind.
    EXPECT_NEAR(PeakOver(0.3), test::kTonePeak * 0.8f, 0.005f);
}

TEST_F(SoundFadeTest, SecondFadeKeepsTheVolumeFromBeforeTheFirst) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutSound("tone", 0);
    StepSeconds(0.25);
    // The volume is near 0.4 by now. Were this taken as the starting volume, 0.4 would be restored
    // at the end instead of 0.8.
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(SoundFadeTest, FadeOutInterruptedByAFadeInNeverKeepsALoweredVolume) {
    engine::AudioSource& source = PlayLooped("tone");
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(0.25);
    AudioManager::FadeInEventSound("tone");
    StepSeconds(0.2);
    AudioManager::FadeOutEventSound("tone");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(source.volume, 0.8f);
}

TEST_F(SoundFadeTest, FadeInRestartsTheSourceAndEndsAtFullVolume) {
    engine::AudioSource& source = PlayLooped("quiet");
    StepSeconds(0.5);
    AudioManager::FadeInEventSound("quiet");
    // It had played for half a second, so a position this near zero means it began again.
    EXPECT_LT(source.time(), 0.05f);
    StepSeconds(0.25);
    EXPECT_NEAR(source.volume, 0.5f, 0.05f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(source.volume, 1);
    EXPECT_NEAR(PeakOver(0.3), test::kTonePeak, 0.005f);
}

TEST_F(SoundFadeTest, FadeTimeOfZeroCompletesAtOnce) {
    engine::AudioSource& source = PlayLooped("instant");
    AudioManager::FadeOutEventSound("instant");
    // No time is stepped between the call and the checks: the fade has to finish inside the call.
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

// Two objects make the same sound; each stops, fades or brings back only its own.
TEST_F(SoundFadeTest, TheFormsForOneParentTouchOnlyTheSourcesAttachedToIt) {
    engine::Transform& lumsa = MakeObject("Lumsa");
    engine::Transform& tovrin = MakeObject("Tovrin");
    AudioManager::PlaySound("pair", true, 0, &lumsa);
    AudioManager::PlaySound("pair", true, 0, &tovrin);
    const std::vector<engine::AudioSource*> pool = PoolOf("pair");
    engine::AudioSource& hers = *pool.at(0);
    engine::AudioSource& his = *pool.at(1);
    // Makes sure that the pool's first source really is hers, since the checks below depend on it.
    ASSERT_EQ(&hers.transform().parent()->object(), &lumsa.object());

    AudioManager::FadeOutEventSound("pair", lumsa);
    StepSeconds(0.6);
    EXPECT_FALSE(hers.isPlaying());
    EXPECT_TRUE(his.isPlaying());

    StepSeconds(0.3);
    AudioManager::FadeInEventSound("pair", tovrin);
    EXPECT_LT(his.time(), 0.05f) << "restarted";
    EXPECT_FALSE(hers.isPlaying()) << "the faded one stays quiet";

    AudioManager::PlaySound("pair", true, 0, &lumsa);
    AudioManager::StopSound("pair", tovrin);
    EXPECT_FALSE(his.isPlaying());
    // Counts over the pool instead of asking `hers`, because her new sound may have been given
    // either source.
    EXPECT_EQ(static_cast<int>(std::count_if(pool.begin(), pool.end(), [](engine::AudioSource* source) {
                  return source->isPlaying();
              })),
              1)
        << "hers plays on";
}

}  // namespace

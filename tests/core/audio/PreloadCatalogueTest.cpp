/*
 * Loads the Preload scene and tests that its managers outlive the move to the main menu, that the
 * catalogue's clips can be heard, and that it holds the expected event names. SetUp registers a
 * minimal MainMenu first, because the boot scene leads on to it, and then steps until the scene
 * changes are over.
 */
#include <gmock/gmock.h>

#include "core/audio/AudioPlayer.h"
#include "core/audio/SoundClipAssets.h"
#include "core/save/SessionManager.h"
#include "tests/core/audio/SoundFixture.h"

namespace {

class PreloadCatalogueTest : public test::SoundFixture {
protected:
    void SetUp() override {
        SoundFixture::SetUp();
        engine().scenes().RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
        engine().scenes().LoadScene("Preload");
        StepUntilScenesSettled();
    }
};

TEST_F(PreloadCatalogueTest, BootSceneKeepsItsManagersIntoTheMainMenu) {
    ASSERT_NE(engine().scenes().GetSceneByName("MainMenu"), nullptr);
    EXPECT_NE(SessionManager::Instance(), nullptr);
    EXPECT_NE(SoundClipAssets::Instance(), nullptr);
    EXPECT_NE(SoundPooler::Instance(), nullptr);
    EXPECT_NE(AudioPlayer::Instance(), nullptr);
    EXPECT_FALSE(engine::Log::Contains("Load error"));
}

TEST_F(PreloadCatalogueTest, EveryClipOfEveryEventIsAudibleByName) {
    const auto& events = SoundClipAssets::Instance()->GetAllEvents();
    // An empty catalogue would let the loop below pass without testing anything.
    ASSERT_FALSE(events.empty());
    for (const auto& event : events) {
        ASSERT_FALSE(event.audioClips.empty()) << event.eventName;
        for (int clip = 0; clip < static_cast<int>(event.audioClips.size()); ++clip) {
            const float length = AudioManager::PlaySound(event.eventName, clip, nullptr);
            EXPECT_GT(length, 0) << event.eventName << " " << clip;
            // A short clip is heard over its own length and a longer one for half a second, which
            // keeps the run through the catalogue brief.
            EXPECT_GT(PeakOver(std::min(length, 0.5f)), 0.05f) << event.eventName << " " << clip;
            AudioManager::StopSound(event.eventName);
            // Gives the stopped source time to return to its pool before the next clip asks for
            // one.
            Step(2);
        }
    }
    EXPECT_FALSE(engine::Log::Contains("Sound event not found"));
}

TEST_F(PreloadCatalogueTest, HoldsTheEventsTheWorldPlays) {
    std::vector<std::string> expected = {"buttonClose",     "buttonDayNight", "dayLoop",          "nightLoop",
                                         "release_Outside", "release_Inside", "release_OverWater"};
    // Eight owners with a curtain and a door button each add 16 names to the 7 above.
    for (const char* owner : {"Lumsa", "Tovrin", "Brasko", "Midla", "Nerith", "Dolvik", "Granma", "Granpa"}) {
        expected.push_back(std::string("curtain_") + owner);
        expected.push_back(std::string("doorButton_") + owner);
    }
    for (const std::string& name : expected) EXPECT_NE(SoundClipAssets::Instance()->GetSoundEvent(name), nullptr) << name;
    EXPECT_GE(SoundClipAssets::Instance()->GetSoundEvent("release_OverWater")->audioClips.size(), 2u);
}

}  // namespace

/*
 * Drives the main menu through its first and later starts, the intro, the language panel and the
 * ways out to other scenes. The real scenes are loaded and stepped in fixed time, so delays and
 * fades can be checked at chosen moments. Boot starts as a new player with the intro, which covers
 * the buttons; tests that tap the menu use BootAgain. Runs within a test share one data folder,
 * which is how they tell what a later start remembers.
 */
#include <gmock/gmock.h>

#include "core/text/LocalizationManager.h"
#include "frontend/IntroStoryPlayer.h"
#include "frontend/LocalizationText.h"
#include "frontend/MainMenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Texture.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using Languages = LocalizationManager::Languages;
// Values stored under these settings live apart from the world's files: clearing the world leaves
// them in place.
const auto kPreferences = engine::SaveSettings::Preferences();
constexpr const char* kIntroPlayer = "Canvas/IntroOverlay/Player";
constexpr const char* kPanel = "Canvas/LanguagePanel";

class MainMenuTest : public test::FrontEndFixture {
protected:
    IntroStoryPlayer& Intro() { return *Menu().scriptIntroStoryPlayer; }
    engine::VideoPlayer& Video() { return *Intro().GetComponent<engine::VideoPlayer>(); }
    // The background, the picture and the exit button fade together, so the tests check the three
    // as one group.
    std::vector<engine::Image*> IntroImages() {
        return {Intro().background(), Intro().videoScreen(), Intro().exitButton.Get()};
    }
    bool PanelShown() { return Menu().languagePanel->activeSelf(); }
    // The key press is acted on in a frame, so a step must follow before its effect can be
    // checked.
    void Back() {
        engine().keys().Press(engine::Keys::Key::Back);
        Step();
    }
    // The value is first written to the cache and then stored under the file's name, which makes
    // it show up in ListFiles.
    void StoreAWorldFile(const std::string& name) {
        engine().saves().Write("kept", 1, name, engine::SaveSettings::Cache());
        engine().saves().Store(name);
    }
    // The order is that of the menu's own list: index 0 is English and index 1 is German.
    std::vector<engine::Button*> LanguageButtons() {
        std::vector<engine::Button*> buttons;
        for (const auto& button : Menu().allLanguageButtons) buttons.push_back(button.Get());
        return buttons;
    }
};

TEST_F(MainMenuTest, TheFirstStartClearsOldSavesKeepsThePreferencesAndShowsTheIntroAfterAFifthOfASecond) {
    StoreAWorldFile("Bench");
    // A language chosen earlier must outlast the clearing of the world, so one is stored before
    // the start.
    engine().saves().Write("DisplayLanguageIndex", 4, kPreferences);
    Boot();
    EXPECT_TRUE(engine().saves().ListFiles().empty()) << "a fresh start begins with an empty world";
    EXPECT_TRUE(engine().saves().Read("isIntroVideoShown", engine::SaveStore::DefaultFile, false, kPreferences))
        << "stored at once, so an intro cut short does not come back";
    EXPECT_EQ(engine().saves().Read("DisplayLanguageIndex", engine::SaveStore::DefaultFile, 0, kPreferences), 4);
    EXPECT_TRUE(Intro().isShowing());
    EXPECT_FALSE(Video().isPlaying());

    // The video starts at 0.2 seconds: at 0.15 it is still silent, at 0.25 it plays.
    StepSeconds(0.15);
    EXPECT_FALSE(Video().isPlaying());
    StepSeconds(0.1);
    ASSERT_TRUE(Video().isPlaying());
    EXPECT_TRUE(Intro().GetComponent<engine::AudioSource>()->isPlaying()) << "the sound starts with the picture";
    // Now 0.7 seconds in, the one-second fade that began at 0.2 is half done, so the alphas are
    // near 0.5. After another 0.6 the time is 1.3, past the fade's end at 1.2.
    StepSeconds(0.45);
    for (engine::Image* image : IntroImages()) EXPECT_NEAR(image->color.a, 0.5f, 0.1f) << image->object().name();
    StepSeconds(0.6);
    for (engine::Image* image : IntroImages()) EXPECT_FLOAT_EQ(image->color.a, 1) << image->object().name();
    EXPECT_GT(Intro().renderTexture()->width, 0) << "the screen shows decoded pictures";
}

TEST_F(MainMenuTest, LaterStartsNeverShowTheIntroNorClearTheWorldEvenAfterTidyingUp) {
    Boot();
    NewRun();
    // Stored after the first run has ended and before the second begins, so its survival shows
    // that a later start clears nothing.
    StoreAWorldFile("Bench");
    Boot();
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_THAT(engine().saves().ListFiles(), ::testing::ElementsAre("Bench"));
    // Starting a new game empties the world but must leave the stored intro mark alone, or the
    // next run would take the player for a new one.
    Menu().NewGame(true);
    NewRun();
    Boot();
    StepSeconds(0.5);
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_FALSE(Video().isPlaying());
}

TEST_F(MainMenuTest, TheBackKeyClosesThePanelFirstThenTheIntroAndOnlyThenQuits) {
    Boot();
    StepSeconds(0.5);
    Tap("Canvas/Languages");
    EXPECT_FALSE(PanelShown()) << "the intro covers the menu's buttons";
    // The panel is opened by a direct call because the intro catches taps on the menu. This puts
    // two layers over the menu, and each press of the back key then removes the topmost one.
    Menu().OpenLanguagePanel();
    ASSERT_TRUE(Intro().isShowing());
    Back();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(Intro().isShowing());
    EXPECT_FALSE(engine().app().quitRequested());
    Back();
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_FALSE(engine().app().quitRequested());
    Back();
    EXPECT_TRUE(engine().app().quitRequested());
}

TEST_F(MainMenuTest, ABackKeyDuringTheFirstFifthOfASecondCancelsTheIntroBeforeItPlays) {
    Boot();
    // Two frames stay well under the 0.2 seconds of delay, so the intro is waiting but not yet
    // playing.
    Step(2);
    Back();
    EXPECT_FALSE(Intro().isShowing());
    // A full second passes the planned start, so a start that had not been cancelled would show
    // here.
    StepSeconds(1);
    EXPECT_FALSE(Video().isPlaying());
    EXPECT_FALSE(Intro().isShowing());
    for (engine::Image* image : IntroImages()) EXPECT_EQ(image->color.a, 0) << image->object().name();
}

TEST_F(MainMenuTest, StoppingDuringTheFadeLeavesThePicturesHiddenAndReleasesTheScreen) {
    Boot();
    StepSeconds(0.5);
    ASSERT_TRUE(Video().isPlaying());
    ASSERT_GT(Intro().renderTexture()->width, 0);
    // At 0.5 seconds the fade is about 0.3 through, so the exit button is tapped while the alphas
    // are still rising.
    Tap("Canvas/IntroOverlay/ExitButton");
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_FALSE(Intro().GetComponent<engine::AudioSource>()->isPlaying());
    EXPECT_EQ(Intro().renderTexture()->width, 0);
    // This is longer than the whole fade. If the fade had gone on after the stop, the images would
    // have become visible again.
    StepSeconds(1.5);
    for (engine::Image* image : IntroImages()) EXPECT_EQ(image->color, engine::Color(1, 1, 1, 0)) << image->object().name();
}

TEST_F(MainMenuTest, TheIntroHidesItselfAtItsEnd) {
    Boot();
    StepSeconds(0.3);
    // The video has played for about 0.1 seconds, so this wait ends about half a second before its
    // end. The next full second then passes the end by about as much.
    StepSeconds(Video().length() - 0.6);
    ASSERT_TRUE(Intro().isShowing());
    StepSeconds(1);
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_FALSE(Video().isPlaying());
    EXPECT_EQ(Intro().renderTexture()->width, 0);
    for (engine::Image* image : IntroImages()) EXPECT_EQ(image->color.a, 0) << image->object().name();
    Back();
    EXPECT_TRUE(engine().app().quitRequested()) << "with the intro gone the back key leaves the game";
}

TEST_F(MainMenuTest, ChoosingGermanMakesItsButtonTheInertOneAndEveryTextHearsItOnce) {
    BootAgain();
    ASSERT_TRUE(LanguageButtons()[0] && !LanguageButtons()[0]->interactable) << "English, the device's language";
    int raised = 0;
    // The test object serves as the key by which the listener is removed again.
    MainMenuManager::languageChangedEvent.Subscribe(this, [&] { ++raised; });
    // The panel is opened first so that its own texts are active and listening when they are
    // counted.
    Tap("Canvas/Languages");
    const auto texts = engine().FindObjectsOfType<LocalizationText>();
    // The extra one is the test's own listener. A text subscribed twice would raise the count and
    // be rewritten twice at a change.
    EXPECT_EQ(MainMenuManager::languageChangedEvent.count(), texts.size() + 1) << "each shown text listens once";

    Tap("Canvas/LanguagePanel/Card/German");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(LocalizationManager::Instance()->displayLanguage(), Languages::German);
    const auto buttons = LanguageButtons();
    // Only the button at index 1, German, may be inert; English at index 0 must have become usable
    // again.
    for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->interactable, i != 1) << i;
    // Each text is compared with the table's row for its own field, so one that missed the event
    // would show up here.
    for (LocalizationText* text : texts)
        EXPECT_EQ(text->GetComponent<engine::TextLabel>()->text,
                  LocalizationManager::Instance()->GetText(engine::EnumString(text->fieldName)));
    EXPECT_EQ(On<engine::TextLabel>("Canvas/TidyUp/Label/Text").text, "Aufräumen");

    Tap("Canvas/LanguagePanel/Card/German");
    EXPECT_EQ(raised, 1) << "the inert button does nothing";
    Tap("Canvas/LanguagePanel/Card/Close");
    EXPECT_FALSE(PanelShown());
    // The event is static and the listener refers to a local counter, so it must be removed before
    // the test ends.
    MainMenuManager::languageChangedEvent.Unsubscribe(this);
}

TEST_F(MainMenuTest, TidyingUpClearsTheWorldKeepsTheLanguageAndEntersTheLoadingScreenWithTheSoundDown) {
    BootAgain();
    Menu().SetLanguage("Danish");
    StoreAWorldFile("Bench");
    Tap("Canvas/TidyUp");
    EXPECT_TRUE(engine().saves().ListFiles().empty());
    // After 0.2 seconds the menu is already gone while the volume is still falling. By 0.6 it has
    // reached -80, so the fade cannot depend on an object of the menu's scene.
    StepSeconds(0.2);
    EXPECT_EQ(LoadsOf("LoadingScreen"), 1);
    EXPECT_EQ(engine().scenes().GetSceneByName("MainMenu"), nullptr) << "the loading screen replaces the menu";
    EXPECT_LT(MasterVolume(), -20);
    StepSeconds(0.4);
    EXPECT_FLOAT_EQ(MasterVolume(), -80) << "the fade ends though the menu that started it is gone";
    // The device now speaks German, so Danish can come only from the stored choice and not from a
    // fresh guess.
    NewRun("German");
    Boot();
    EXPECT_EQ(LocalizationManager::Instance()->displayLanguage(), Languages::Danish);
}

TEST_F(MainMenuTest, PlayEntersTheWorldThroughTheLoadingScreen) {
    BootAgain();
    // Registered before the tap, so the loading screen fetches the one-object world.
    engine().scenes().RegisterSceneText("World", R"({"objects": [{"name": "StandIn"}]})");
    Tap("Canvas/PlayButton");
    StepSeconds(0.5);
    EXPECT_EQ(LoadsOf("LoadingScreen"), 1);
    EXPECT_EQ(LoadsOf("World"), 0) << "the loading screen waits a second before it asks for the world";
    // This brings the time to 4.5 seconds, past the one second of waiting and the three seconds of
    // the bar.
    StepSeconds(4);
    EXPECT_EQ(LoadsOf("World"), 1);
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "World");
}

TEST_F(MainMenuTest, TheGrownUpsButtonOpensTheirPage) {
    BootAgain();
    Tap("Canvas/ForGrownUps");
    // The tap only requests the page; the load and the menu's removal are complete once the scenes
    // settle.
    StepUntilScenesSettled();
    EXPECT_EQ(LoadsOf("ParentPage"), 1);
    EXPECT_EQ(engine().scenes().GetSceneByName("MainMenu"), nullptr);
}

TEST_F(MainMenuTest, LosingTheFocusReloadsTheMenuAndRegainingItDoesNothing) {
    Boot();
    StepSeconds(0.5);
    // The start loaded the menu once and the lost focus loads it again, which makes two. Regaining
    // the focus must leave the count there.
    engine().SetApplicationFocus(false);
    StepUntilScenesSettled();
    Step();
    EXPECT_EQ(LoadsOf("MainMenu"), 2);
    EXPECT_FALSE(Intro().isShowing()) << "the fresh menu does not bring the intro back";
    engine().SetApplicationFocus(true);
    StepUntilScenesSettled();
    EXPECT_EQ(LoadsOf("MainMenu"), 2);
}

TEST_F(MainMenuTest, WithoutTheBootSceneTheMenuSkipsTheManagersStepsWithALogLine) {
    // The menu is loaded directly, so the managers that the boot scene brings do not exist and
    // each step that needs one has to be skipped.
    engine().scenes().LoadScene("MainMenu", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    Step();
    EXPECT_TRUE(engine::Log::Contains("No session manager: the first-start intro is skipped"));
    EXPECT_TRUE(engine::Log::Contains("No localization manager: the language buttons keep their scene state"));
    EXPECT_FALSE(Intro().isShowing());
    EXPECT_EQ(On<engine::TextLabel>("Canvas/TidyUp/Label/Text").text, "Tidy up") << "texts keep the scene's words";
    // Without a manager the choice is not stored, yet the buttons still follow it: German, at
    // index 1, becomes inert.
    Menu().SetLanguage("German");
    EXPECT_TRUE(engine::Log::Contains("No localization manager: the language German is not kept"));
    EXPECT_FALSE(LanguageButtons()[1]->interactable);
}

}  // namespace

/*
 * Checks the grown-ups' page in two halves: how its long text is put together from table rows, and
 * how the birth-year gate guards its links. The text tests use a made-up table and compare the
 * whole string, markup included. The gate tests reach the real page from the menu. There a link is
 * first kept as pending, the fourth digit triggers the age check, and a pass hands the link to the
 * opener, whose log the tests read. A wrong year blocks the page for a second and keeps the link
 * for the next try.
 */
#include <gmock/gmock.h>

#include "core/audio/SoundPooler.h"
#include "core/text/LocalizationManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPage.h"
#include "frontend/ParentsPageText.h"
#include "platform/text/ArabicShaping.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/support/LocalizationTables.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Languages = LocalizationManager::Languages;
constexpr const char* kPageText = "Canvas/Card/Scroll/Content";
// The background's usual colour, to which it must return after a wrong year.
const engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
const engine::Color kRed{1, 0, 0, 1};

// The page as the wrapper rows make it from a table whose every cell is "<key> in <language>".
std::string ExpectedPage(const std::string& language, bool withLinks) {
    // Cells are built the same way as in the test table, so "Houses" in Italian reads "Houses in
    // Italian".
    const auto cell = [&](const char* key) { return std::string(key) + " in " + language; };
    // Headings take one line break and bodies two, so a heading sits directly above its text and a
    // blank line follows each paragraph. The comparison is exact, so breaks and tags must match
    // the page's wrappers character by character.
    const auto heading = [&](const char* key) { return "<size=80%><b>" + cell(key) + "\n</b></size>"; };
    const auto body = [&](const char* key) { return "<size=75%>" + cell(key) + "\n\n</size>"; };
    std::string page = cell("Welcome") + "\n" + "<size=110%><b>" + cell("PlayWorld") + "\n\n</size></b>" +
                       body("PlayWorldText") + "<size=110%>" + cell("HowToPlay") + "\n\n</size>";
    page += heading("Navigation") + body("NavigationText1") + body("NavigationText2") + body("NavigationText3");
    page += heading("Characters") + body("CharactersText1") + body("CharactersText2") + body("CharactersText3") +
            body("CharactersText4");
    page += heading("Objects") + body("ObjectsText1") + body("ObjectsText2") + body("ObjectsText3");
    page += heading("Houses") + body("HousesText1") + body("HousesText2");
    page += heading("Tools") + body("ToolsText1") + body("ToolsText2") + body("ToolsText3");
    page += heading("Storystarters") + body("StorystartersText");
    page += heading("Multitouch") + body("MultitouchText");
    page += heading("SaveReset") + body("SaveResetText");
    page += heading("About") + body("AboutText1") + body("AboutText2") + body("AboutText3");
    // The address comes from the English column in every language, while the visible words follow
    // the chosen one. On the Italian page the link holds "Link1Text in English" and the blue words
    // read "Link1Text in Italian".
    if (withLinks)
        page += "<size=80%><b>" + cell("VisitUs") + "\n\n</b></size>" + "<size=75%><link=\"http://Link1Text in English/\">" +
                "<color=blue>" + cell("Link1Text") + "</color></link></size><br><br>";
    return page;
}

class PageTextTest : public test::FrontEndFixture {
protected:
    // Localization has to exist before the page is loaded, because the page builds no text without
    // it.
    engine::TextLabel& LoadPageWithEveryKeyTable(Languages language) {
        test::MakeLocalization(engine(), test::TwelveLanguageTableOfEveryKey()).SetDisplayLanguage(language);
        engine().scenes().LoadScene("ParentPage", engine::LoadSceneMode::Additive);
        // The returned label exists only once the load has finished.
        StepUntilScenesSettled();
        return On<engine::TextLabel>(kPageText);
    }
};

// In Italian the text's column and the address's column differ, so a mix-up of the two would show.
// An English page could not tell them apart.
TEST_F(PageTextTest, IsTheRowsInTheirWrappersAndTheLinkWithTheEnglishAddress) {
    EXPECT_EQ(LoadPageWithEveryKeyTable(Languages::Italian).text, ExpectedPage("Italian", true));
}

TEST_F(PageTextTest, ASceneWithoutExternalLinksShowsNeitherTheHeadingNorTheLink) {
    // No language is chosen here, so the table is read in the device's language, English.
    test::MakeLocalization(engine(), test::TwelveLanguageTableOfEveryKey());
    LoadSceneText("Bare", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "TextLabel"},
                                                     {"type": "ParentsPageText", "isShowingExternalLinks": false}]}]}]})");
    EXPECT_EQ(On<engine::TextLabel>("Canvas/Text").text, ExpectedPage("English", false));
}

TEST_F(PageTextTest, ArabicIsRightAlignedAndRightToLeftAndJapaneseIsSmaller) {
    engine::TextLabel& label = LoadPageWithEveryKeyTable(Languages::Arabic);
    EXPECT_EQ(label.horizontalAlignment, engine::HorizontalAlignment::Right);
    EXPECT_TRUE(label.isRightToLeftText);
    // Taken while Arabic is shown, which does not change the size, so this is the size set in the
    // scene.
    const float sceneSize = label.fontSize;

    // The language switch and the event are separate steps: the page is rebuilt by the event.
    LocalizationManager::Instance()->SetLanguage("Japanese");
    MainMenuManager::SetLanguageChange();
    EXPECT_EQ(label.text, ExpectedPage("Japanese", true)) << "rebuilt on the change";
    EXPECT_EQ(label.horizontalAlignment, engine::HorizontalAlignment::Left);
    EXPECT_FALSE(label.isRightToLeftText);
    EXPECT_EQ(label.fontSize, 28);
    EXPECT_EQ(label.verticalAlignment, engine::VerticalAlignment::Top) << "the vertical alignment stays";

    // Japanese has overwritten the size with 28, so the page must remember the scene's own size to
    // restore it for the next language.
    LocalizationManager::Instance()->SetLanguage("Spanish");
    MainMenuManager::SetLanguageChange();
    EXPECT_EQ(label.fontSize, sceneSize) << "back to the scene's size";
}

TEST_F(PageTextTest, WithoutTheLocalizationManagerTheTextIsNotBuilt) {
    engine().scenes().LoadScene("ParentPage", engine::LoadSceneMode::Additive);
    StepUntilScenesSettled();
    EXPECT_EQ(On<engine::TextLabel>(kPageText).text, "");
    // With no manager the page also stays off the event, so a later change cannot make it build a
    // text.
    EXPECT_EQ(MainMenuManager::languageChangedEvent.count(), 0u);
}

// The real page, reached from the menu.
class BirthYearGateTest : public test::FrontEndFixture {
protected:
    // BootAgain avoids the intro, which would catch the tap on the menu. The extra frame after the
    // load lets the page get ready before it is used.
    void OpenRealPage() {
        BootAgain();
        Tap("Canvas/ForGrownUps");
        StepUntilScenesSettled();
        Step();
    }
    // Calls the page's handler directly instead of tapping keys; '7' - '0' gives the number 7.
    void Type(const std::string& year) {
        for (char digit : year) Page().OnButtonPressed(digit - '0');
    }
    // An empty place shows "-", so the list tells both the digits and how many have been typed.
    std::vector<std::string> Displays() {
        std::vector<std::string> shown;
        for (const auto& display : Page().allNumbers) shown.push_back(display->text);
        return shown;
    }
    engine::Color Background() { return Page().backgroundImage->color; }
    bool GateShown() { return Page().checkPanel->activeSelf(); }
    // Counts the sources now playing the wrong-year sound, so it also shows when the sound was
    // started twice.
    std::size_t WrongYearSounds() { return SoundPooler::Instance()->GetActiveSources("wrongYear_ParentPage").size(); }
};

struct AgeCase {
    int year;
    bool opens;
};

class GateAgeTest : public BirthYearGateTest, public ::testing::WithParamInterface<AgeCase> {};

// The age is the difference of the years alone: 2025 - 2007 = 18 passes and 2008 gives 17, too
// young. 1926 gives 99 and passes, 1925 gives 100 and fails. A year still to come, such as 2030,
// gives -5 and fails too.
TEST_P(GateAgeTest, OnlyAnAgeStrictlyBetweenTheLimitsOpensTheLink) {
    OpenRealPage();
    Page().GoToLink("https://example.org/tuftkins/");
    // There is no confirm key: the fourth digit triggers the check.
    Type(std::to_string(GetParam().year));
    if (GetParam().opens) {
        EXPECT_THAT(OpenedLinks(), ElementsAre("https://example.org/tuftkins/"));
        EXPECT_FALSE(GateShown());
        // A pass also empties the displays, so the next link starts with a fresh year.
        EXPECT_THAT(Displays(), ElementsAre("-", "-", "-", "-"));
    } else {
        EXPECT_THAT(OpenedLinks(), IsEmpty());
        EXPECT_TRUE(GateShown());
        EXPECT_EQ(Background(), kRed);
    }
}

// Today is 2025: the gate takes ages 18 to 99.
INSTANTIATE_TEST_SUITE_P(Ages, GateAgeTest,
                         ::testing::Values(AgeCase{2008, false}, AgeCase{2007, true}, AgeCase{1926, true},
                                           AgeCase{1925, false}, AgeCase{2030, false}, AgeCase{2025, false}),
                         [](const auto& info) { return "Born" + std::to_string(info.param.year); });

TEST_F(BirthYearGateTest, AWrongYearTurnsTheGateRedWithItsSoundRefusesKeysForASecondThenStartsAgain) {
    OpenRealPage();
    Page().GoToLink("http://example.org/tuftkins/");
    // 2025 - 2020 gives 5, so the fourth digit starts the one-second refusal.
    Type("2020");
    EXPECT_EQ(Background(), kRed);
    EXPECT_EQ(WrongYearSounds(), 1u);
    EXPECT_TRUE(Page().isResultCheck);
    StepSeconds(0.5);
    // Halfway through the refusal a digit, a delete and a way out are tried, and each must be
    // ignored.
    Page().OnButtonPressed(7);
    Page().OnDeletePressed();
    Page().BackToMenu();
    // A wrongly accepted return would only be a pending load, so it is given the chance to finish
    // before the loads are counted.
    StepUntilScenesSettled();
    EXPECT_THAT(Displays(), ElementsAre("2", "0", "2", "0")) << "keys are refused meanwhile";
    // The one load is the menu the test started from.
    EXPECT_EQ(LoadsOf("MainMenu"), 1) << "and so is leaving";
    // 0.5 + 0.55 makes 1.05 seconds, just past the refusal. Digits, index and colour must be back
    // to their start together, or the next year would begin in the wrong place.
    StepSeconds(0.55);
    EXPECT_FALSE(Page().isResultCheck);
    EXPECT_THAT(Displays(), ElementsAre("-", "-", "-", "-"));
    EXPECT_EQ(Page().yearNumberIndex, 0);
    EXPECT_EQ(Background(), kYellow);
    // 1980 gives 45. The link was not set again, so the page must have kept it through the wrong
    // try.
    Type("1980");
    EXPECT_THAT(OpenedLinks(), ElementsAre("http://example.org/tuftkins/")) << "there is no limit on attempts";
}

TEST_F(BirthYearGateTest, DeleteTakesBackTheLastDigitAndDoesNothingWithNone) {
    OpenRealPage();
    Page().OpenPanel();
    // With no digit typed, the index must stay at 0 and not fall below it.
    Page().OnDeletePressed();
    EXPECT_EQ(Page().yearNumberIndex, 0);
    Tap("Canvas/Gate/Panel/Key1");
    Tap("Canvas/Gate/Panel/Key9");
    // The index names the next free display: two digits bring it to 2, and the delete empties the
    // second display and takes it back to 1.
    Tap("Canvas/Gate/Panel/Delete");
    EXPECT_THAT(Displays(), ElementsAre("1", "-", "-", "-"));
    EXPECT_EQ(Page().yearNumberIndex, 1);
}

TEST_F(BirthYearGateTest, ClosingTheGateKeepsTheDigitsAndReopeningGoesOnWhereTheTypingStopped) {
    OpenRealPage();
    Page().GoToLink("http://example.org/tuftkins/");
    Tap("Canvas/Gate/Panel/Key1");
    Tap("Canvas/Gate/Panel/Key9");
    Tap("Canvas/Gate/Panel/Close");
    EXPECT_FALSE(GateShown());
    // OpenPanel shows the gate without naming a link, so both the digits and the pending link must
    // come from before the closing.
    Page().OpenPanel();
    EXPECT_THAT(Displays(), ElementsAre("1", "9", "-", "-"));
    Tap("Canvas/Gate/Panel/Key8");
    // The four digits now make 1985, an age of 40, although they were typed in two parts.
    Tap("Canvas/Gate/Panel/Key5");
    EXPECT_THAT(OpenedLinks(), ElementsAre("http://example.org/tuftkins/"));
}

TEST_F(BirthYearGateTest, ATouchOnThePageLinkOpensTheGateAndOnlyTheGateOpensIt) {
    OpenRealPage();
    const engine::Vector2 link = PageLinkOnScreen();
    // The point is moved 200 along y, which takes it off the link's words.
    TapScreen(link + engine::Vector2{0, 200});
    EXPECT_FALSE(GateShown()) << "a touch beside the link does nothing";
    TapScreen(link);
    ASSERT_TRUE(GateShown());
    EXPECT_EQ(Page().currentUrlLink, "http://example.org/tuftkins/");
    // The touch has stored the address and shown the gate, but the opener has received nothing
    // yet.
    EXPECT_THAT(OpenedLinks(), IsEmpty()) << "nothing opens before the gate is passed";
    Type("1990");
    EXPECT_THAT(OpenedLinks(), ElementsAre("http://example.org/tuftkins/"));
}

TEST_F(BirthYearGateTest, EveryLinkOfThePageOpensThroughTheGateInEveryLanguage) {
    OpenRealPage();
    std::vector<std::string> expected;
    // The names come from the language enum itself, so a language added there is tested without a
    // change here.
    for (std::string_view language : engine::EnumTraits<Languages>::names) {
        LocalizationManager::Instance()->SetLanguage(std::string(language));
        MainMenuManager::SetLanguageChange();
        Tap("Canvas/Card/Privacy");
        ASSERT_TRUE(GateShown()) << language;
        // Passing the gate closes it and empties the displays, so the page can be touched again
        // and the second 1985 starts from the first digit.
        Type("1985");
        // The link's place is worked out anew in each round, since the length of the text changes
        // with the language.
        TapScreen(PageLinkOnScreen());
        ASSERT_TRUE(GateShown()) << language;
        Type("1985");
        // Each round adds the privacy address and then the page's link, in the order of the taps,
        // and the final comparison covers this order.
        expected.insert(expected.end(), {"http://example.org/tuftkins/privacy/", "http://example.org/tuftkins/"});
    }
    EXPECT_EQ(OpenedLinks(), expected);
}

TEST_F(BirthYearGateTest, AnEmptyLinkOrAnAddressThatIsNoWebPageOpensNothingEvenThroughTheGate) {
    OpenRealPage();
    // The gate is opened without a link, so a valid year passes it with an empty address, which is
    // logged and not opened.
    Page().OpenPanel();
    Type("1985");
    EXPECT_TRUE(engine::Log::Contains("no link to open"));
    // The right age is not enough: the address itself is checked as well, and one with the file
    // scheme is refused after the gate has been passed.
    Page().GoToLink("file:///etc/passwd");
    Type("1985");
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    EXPECT_TRUE(engine::Log::Contains("Refused to open a link"));
}

TEST_F(BirthYearGateTest, TheBackButtonAndTheBackKeyReturnToTheMenu) {
    OpenRealPage();
    Tap("Canvas/BackButton");
    StepUntilScenesSettled();
    // The start made the first load and the back button makes the second; the back key will make
    // the third.
    EXPECT_EQ(LoadsOf("MainMenu"), 2);
    Tap("Canvas/ForGrownUps");
    StepUntilScenesSettled();
    Step();
    engine().keys().Press(engine::Keys::Key::Back);
    // The key is read in a frame, and the load it asks for is pending only after that. Settling
    // the scenes without this step could end too early.
    Step();
    StepUntilScenesSettled();
    EXPECT_EQ(LoadsOf("MainMenu"), 3);
}

TEST_F(BirthYearGateTest, AGateWithoutFourDisplaysIsALoadErrorAndTakesNoDigits) {
    test::MakeLocalization(engine(), test::TwelveLanguageTableOfEveryKey());
    // The scene lists two displays where the gate needs four, and names no panel, so GoToLink also
    // runs without a gate to show.
    LoadSceneText("Gate", R"({"objects": [{"name": "Page", "components": [{"type": "ParentsPage", "allNumbers": ["Page/A", "Page/B"]}],
        "children": [{"name": "A", "components": [{"type": "TextLabel", "text": "-"}]},
                     {"name": "B", "components": [{"type": "TextLabel", "text": "-"}]}]}]})");
    EXPECT_TRUE(engine::Log::Contains("the gate needs 4 digit displays, found 2"));
    Page().GoToLink("http://example.org/tuftkins/");
    // Eight digits would be enough for two whole years of age 40, so a gate that still counted
    // them would open the link.
    Type("19851985");
    EXPECT_THAT(OpenedLinks(), IsEmpty());
    EXPECT_THAT(Displays(), ElementsAre("-", "-"));
}

}  // namespace

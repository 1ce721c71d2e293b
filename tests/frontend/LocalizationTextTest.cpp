/*
 * Checks how texts follow the chosen language and how linked texts lead to the grown-ups' gate.
 * Small scenes are built from JSON, and a table whose cells read like "Welcome in French" shows at
 * once which row and column a label took. Localization must be set up before the scene is loaded,
 * since a label that finds no manager keeps its scene words and does not subscribe. After that, a
 * label changes through the language event, by being shown again or by a direct call.
 */
#include <tuple>

#include <gmock/gmock.h>

#include "core/text/LocalizationManager.h"
#include "frontend/LocalizationText.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPage.h"
#include "platform/text/ArabicShaping.h"
#include "platform/text/TextLabel.h"
#include "tests/frontend/FrontEndFixture.h"
#include "tests/support/LocalizationTables.h"

namespace {

using ::testing::IsEmpty;
using Alignment = engine::HorizontalAlignment;
using Languages = LocalizationManager::Languages;

// A label of the row "Hello", aligned as given, in a scene of its own.
std::string LabelScene(Alignment alignment, bool isChanging, const std::string& extra = "") {
    // The alignment and the flag are written into the JSON by name, so one text serves all twelve
    // parameter cases. The vertical alignment is fixed at Bottom, to show that localization leaves
    // it alone.
    return R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
        {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "TextLabel", "text": "scene words",
            "horizontalAlignment": ")" + engine::EnumString(alignment) + R"(", "verticalAlignment": "Bottom"},
            {"type": "LocalizationText", "fieldName": "Welcome", "isChangingRTLAlignment": )" + (isChanging ? "true" : "false") +
           "}" + extra + "]}]}]}";
}

using LabelCase = std::tuple<Alignment, bool, Languages>;

// Three alignments, two flag values and two languages give twelve cases.
class LabelAlignmentTest : public test::FrontEndFixture, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(LabelAlignmentTest, ArabicTurnsAnUncentredLabelRightAndEveryLabelRightToLeftWhenAllowed) {
    const auto& [alignment, isChanging, language] = GetParam();
    // The language is set before the scene is loaded, so the label is checked on its first fill,
    // without a change event.
    test::MakeLocalization(engine(), test::TwelveLanguageTable({"Welcome"})).SetDisplayLanguage(language);
    LoadSceneText("Labels", LabelScene(alignment, isChanging));
    const auto& label = On<engine::TextLabel>("Canvas/Label");

    const bool arabic = language == Languages::Arabic;
    // A label set to Right with the flag on stays Right in Arabic but becomes Left in French. With
    // the flag off, or when centred, it keeps the scene's alignment in both languages.
    const Alignment expected = !isChanging || alignment == Alignment::Center ? alignment
                               : arabic                                       ? Alignment::Right
                                                                              : Alignment::Left;
    EXPECT_EQ(label.horizontalAlignment, expected);
    EXPECT_EQ(label.verticalAlignment, engine::VerticalAlignment::Bottom);
    // The reading direction depends on the language alone: a label that keeps its Left alignment
    // is still right-to-left in Arabic.
    EXPECT_EQ(label.isRightToLeftText, arabic);
    EXPECT_EQ(label.text, engine::ShapeArabic("Welcome in " + engine::EnumString(language)));
}

INSTANTIATE_TEST_SUITE_P(Labels, LabelAlignmentTest,
                         ::testing::Combine(::testing::Values(Alignment::Left, Alignment::Center, Alignment::Right),
                                            ::testing::Bool(), ::testing::Values(Languages::Arabic, Languages::French)),
                         [](const auto& info) {
                             // GoogleTest needs unique names of letters, digits and underscores,
                             // so the three values are joined, as in LeftChangingArabic or
                             // CenterKeptFrench.
                             return engine::EnumString(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "Changing" : "Kept") + engine::EnumString(std::get<2>(info.param));
                         });

class LocalizedLabelTest : public test::FrontEndFixture {};

TEST_F(LocalizedLabelTest, ALabelRefreshesOnEveryChangeAndWhenItIsShownAgain) {
    LocalizationManager& localization = test::MakeLocalization(engine(), test::TwelveLanguageTable({"Welcome", "About"}));
    LoadSceneText("Labels", LabelScene(Alignment::Left, true));
    auto& label = On<engine::TextLabel>("Canvas/Label");
    // SetLanguage changes the manager alone; the label is rewritten by the event that the next
    // line raises.
    localization.SetLanguage("Finnish");
    MainMenuManager::SetLanguageChange();
    EXPECT_EQ(label.text, "Welcome in Finnish");

    // No event is raised for Arabic, so the new text can come only from the label being shown
    // again. Without that refresh, a panel opened after a change would still show the old
    // language.
    label.object().SetActive(false);
    localization.SetLanguage("Arabic");
    label.object().SetActive(true);
    EXPECT_EQ(label.text, engine::ShapeArabic("Welcome in Arabic"));
    EXPECT_EQ(label.horizontalAlignment, Alignment::Right);

    // A new row is shown at once in the current language, with no event needed.
    label.GetComponent<LocalizationText>()->ChangeText(LocalizationManager::TextFieldNames::About);
    EXPECT_EQ(label.text, engine::ShapeArabic("About in Arabic"));
}

TEST_F(LocalizedLabelTest, WithoutTheManagerALabelKeepsItsSceneTextAndListensToNothing) {
    LoadSceneText("Labels", LabelScene(Alignment::Left, true));
    EXPECT_EQ(On<engine::TextLabel>("Canvas/Label").text, "scene words");
    // The event is static and outlives a scene, so a zero here also shows that no earlier label is
    // still subscribed.
    EXPECT_EQ(MainMenuManager::languageChangedEvent.count(), 0u);
    MainMenuManager::SetLanguageChange();
    EXPECT_EQ(On<engine::TextLabel>("Canvas/Label").text, "scene words");
}

TEST_F(LocalizedLabelTest, ADestroyedLabelLeavesTheNotification) {
    test::MakeLocalization(engine(), test::TwelveLanguageTable({"Welcome"}));
    LoadSceneText("Labels", LabelScene(Alignment::Left, true));
    // The count of one before the destruction gives the later zero its meaning.
    EXPECT_EQ(MainMenuManager::languageChangedEvent.count(), 1u);
    engine().Destroy(&At("Canvas/Label"));
    // Destruction is given a frame to take effect before the subscribers are counted. A
    // subscription left behind in the static event would call into a destroyed label.
    Step();
    EXPECT_EQ(MainMenuManager::languageChangedEvent.count(), 0u);
}

// A linked label next to a gate, or alone.
std::string LinkScene(const std::string& text, bool withPage) {
    // The gate starts inactive, so a test can tell that a tap opened it.
    const std::string page = withPage ? R"({"name": "Page", "components": [{"type": "ParentsPage", "checkPanel": "Gate"}]},
        {"name": "Gate", "active": false},)"
                                      : "";
    // Taps need the EventSystem, and the 800 by 100 size gives them an area to hit. The text goes
    // into the JSON as it is, so callers must write the quotes inside a link tag with a backslash.
    return R"({"objects": [)" + page + R"({"name": "EventSystem", "components": [{"type": "EventSystem"}]},
        {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
          {"name": "Label", "components": [{"type": "RectTransform", "sizeDelta": [800, 100]},
             {"type": "TextLabel", "text": ")" + text + R"("}, {"type": "OpenHyperlinks"}]}]}]})";
}

TEST_F(LocalizedLabelTest, AClickAnywhereOnALinkedLabelHandsItsFirstLinkToThePage) {
    LoadSceneText("Links", LinkScene(R"(Read <link=\"https://example.org/a/\">this</link> or <link=\"https://example.org/b/\">that</link>)", true));
    // The tap lands in the middle of the label, wherever the words are drawn. Of the two links the
    // first is taken, and it reaches the page as the pending link without being opened.
    Tap("Canvas/Label");
    EXPECT_TRUE(Page().checkPanel->activeSelf());
    EXPECT_EQ(Page().currentUrlLink, "https://example.org/a/");
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

TEST_F(LocalizedLabelTest, ALabelWithoutALinkOrWithoutAPageDoesNothing) {
    LoadSceneText("Plain", LinkScene("Just words", true));
    Tap("Canvas/Label");
    EXPECT_FALSE(Page().checkPanel->activeSelf());
    EXPECT_EQ(Page().currentUrlLink, "");

    // A new run drops the first scene with its page, so the second label really stands alone.
    NewRun();
    LoadSceneText("Alone", LinkScene(R"(<link=\"https://example.org/\">here</link>)", false));
    Tap("Canvas/Label");
    // With no page there is no gate to ask, so the link is logged and dropped rather than opened
    // directly.
    EXPECT_TRUE(engine::Log::Contains("No grown-ups' page to open the link https://example.org/"));
    EXPECT_THAT(OpenedLinks(), IsEmpty());
}

}  // namespace

/*
 * Plays one long journey on touches and the back key: the intro, a switch to Arabic, a second run,
 * the world and back, then the grown-ups' page and its gate. The steps build on each other, so
 * their order matters: the Arabic chosen in the first run is what the second run and the page are
 * checked against. Between actions the test steps enough time for delays and scene loads, then
 * reads the live components.
 */
#include <gmock/gmock.h>

#include "core/audio/SoundPooler.h"
#include "core/text/LocalizationManager.h"
#include "core/world/WorldManager.h"
#include "frontend/IntroStoryPlayer.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPage.h"
#include "platform/render/Texture.h"
#include "platform/text/TextLabel.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/video/VideoPlayer.h"
#include "tests/frontend/FrontEndFixture.h"

namespace {

using ::testing::ElementsAre;
using Languages = LocalizationManager::Languages;

// Shaping swaps Arabic letters for the joined forms in Unicode's Arabic Presentation Forms-B
// block, U+FE70 to U+FEFF. One such letter is enough, since unshaped Arabic text lies in the block
// from U+0600.
bool HasShapedArabic(const std::string& text) {
    const std::u32string letters = engine::DecodeUtf8(text);
    return std::any_of(letters.begin(), letters.end(), [](char32_t c) { return c >= 0xFE70 && c <= 0xFEFF; });
}

class FrontEndJourneyTest : public test::FrontEndFixture {
protected:
    // A key's object name ends in its digit, so '2' taps Key2.
    void TypeOnThePad(const std::string& year) {
        for (char digit : year) Tap(std::string("Canvas/Gate/Panel/Key") + digit);
    }
};

TEST_F(FrontEndJourneyTest, AFirstRunFromTheBootSceneThroughTheIntroTheLanguagesTheWorldAndTheGrownUpsPage) {
    Boot();
    IntroStoryPlayer& intro = *Menu().scriptIntroStoryPlayer;
    StepSeconds(0.5);
    // The version is compared again half a second later, so a picture that stands still fails the
    // test.
    const std::uint64_t firstPicture = intro.renderTexture()->version;
    StepSeconds(0.5);
    EXPECT_EQ(intro.renderTexture()->width, 640) << "the intro's own pictures reach the screen";
    EXPECT_GT(intro.renderTexture()->version, firstPicture + 10) << "a picture a frame";
    engine().keys().Press(engine::Keys::Key::Back);
    Step();
    EXPECT_FALSE(intro.isShowing());

    Tap("Canvas/Languages");
    Tap("Canvas/LanguagePanel/Card/Arabic");
    Tap("Canvas/LanguagePanel/Card/Close");
    const auto& tidyUp = On<engine::TextLabel>("Canvas/TidyUp/Label/Text");
    EXPECT_TRUE(tidyUp.isRightToLeftText);
    EXPECT_EQ(tidyUp.horizontalAlignment, engine::HorizontalAlignment::Center) << "a centred label stays centred";
    EXPECT_TRUE(HasShapedArabic(tidyUp.text)) << tidyUp.text;

    NewRun();
    Boot();
    EXPECT_EQ(LocalizationManager::Instance()->displayLanguage(), Languages::Arabic) << "kept for the next run";
    EXPECT_FALSE(Menu().scriptIntroStoryPlayer->isShowing());

    Tap("Canvas/PlayButton");
    // One second of waiting and three of the bar make four, which leaves half a second over.
    StepSeconds(4.5);
    StepUntilScenesSettled();
    ASSERT_NE(WorldManager::Instance(), nullptr);
    EXPECT_EQ(WorldManager::Instance()->currentLoadingSceneIndex(), 11);
    EXPECT_EQ(engine().scenes().GetSceneByName("LoadingScreen"), nullptr);
    StepSeconds(1);
    Tap("ButtonCanvas/HomeButton");
    StepUntilScenesSettled();
    Step();
    EXPECT_EQ(engine().scenes().GetActiveScene()->name(), "MainMenu");

    Tap("Canvas/ForGrownUps");
    StepUntilScenesSettled();
    Step();
    const auto& page = On<engine::TextLabel>("Canvas/Card/Scroll/Content");
    EXPECT_EQ(page.horizontalAlignment, engine::HorizontalAlignment::Right);
    EXPECT_TRUE(page.isRightToLeftText);
    EXPECT_TRUE(HasShapedArabic(page.text));

    Tap("Canvas/Card/Privacy");
    // 2025 - 2019 gives 6, too young for the gate.
    TypeOnThePad("2019");
    EXPECT_EQ(Page().backgroundImage->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(SoundPooler::Instance()->GetActiveSources("wrongYear_ParentPage").size(), 1u);
    // A wrong year blocks the pad for one second. Waiting 1.1 lets the displays empty, so 1979 can
    // be typed from the first digit.
    StepSeconds(1.1);
    Tap("Canvas/Gate/Panel/Close");
    TapScreen(PageLinkOnScreen());
    EXPECT_EQ(Page().currentUrlLink, "http://example.org/tuftkins/");
    TypeOnThePad("1979");
    EXPECT_THAT(OpenedLinks(), ElementsAre("http://example.org/tuftkins/"));
}

}  // namespace

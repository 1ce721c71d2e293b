// The birdhouse's workshop over the real "World": four slot steps walked with a finger, the
// record it hands over and the birdhouse it leaves in the garden, the slots' rules, the back key
// on each screen, and a finish that happens once.
#include <gmock/gmock.h>

#include "crafting/storystarters/StorystarterPart.h"
#include "crafting/storystarters/StorystarterPartSnapArea.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::SizeIs;
using Kind = engine::FingerEvent::Kind;
using State = VideoStoryPlayer::State;
using StorystarterName = WorldManager::StorystarterName;

constexpr const char* kNext = "PartMakingCanvas/NextButton";
constexpr const char* kStar = "PartMakingCanvas/NextButton/Star";
constexpr const char* kHouseSlot = "PartMakingCanvas/HouseSlot/HouseStage";

// Builds the path from the step and variant: "House" and "Blue" give
// "PartMakingCanvas/HouseShelf/BirdhouseHouseBlue".
std::string ShelfPart(const std::string& step, const std::string& variant) {
    return "PartMakingCanvas/" + step + "Shelf/Birdhouse" + step + variant;
}

// For "Lamp" this gives "PartMakingCanvas/LampSlot/LampStage".
std::string SlotOf(const std::string& step) { return "PartMakingCanvas/" + step + "Slot/" + step + "Stage"; }

// What the finger does in the house step. Act plays each of these, and all but Out begin with the
// blue house already in the slot.
enum class SlotAction { In, Out, Filled, OutOfTheSlot, OutAndBack, DuringAnotherDrag };

class BirdhouseWorkshopTest : public test::StoryWorkshopFixture {
protected:
    void OpenMakingPage() {
        OpenWorkshop(StorystarterName::Birdhouse);
        Press("StartPageCanvas/MakeButton");
    }
    // Dereferences the component unchecked, so the workshop must be open and the step must name an
    // existing slot.
    StorystarterPartSnapArea& Slot(const std::string& step) {
        return *InWorkshop(SlotOf(step)).GetComponent<StorystarterPartSnapArea>();
    }
    // Gives the name of the visible sprite, or an empty string when the image is disabled or has
    // no sprite, so an empty slot compares equal to "".
    std::string SlotShows(const std::string& step) {
        const auto* image = InWorkshop(SlotOf(step)).GetComponent<engine::Image>();
        return image->enabled() && image->sprite ? image->sprite->name : "";
    }
    void Place(const std::string& step, const std::string& variant) { Drag(ShelfPart(step, variant), ScreenOf(SlotOf(step))); }
    // A drop point away from the slot, worked out from the back button's current place on the
    // screen. A part released here goes back to its shelf.
    engine::Vector2 Nowhere() { return ScreenOf("PartMakingCanvas/BackButton") + engine::Vector2{300, -200}; }
    void Act(SlotAction action) {
        // Taken before anything moves, so that OutAndBack can return to the very point the part
        // was lifted from.
        const engine::Vector2 inSlot = ScreenOf(kHouseSlot);
        if (action != SlotAction::Out) Place("House", "Blue");
        switch (action) {
        case SlotAction::In: break;
        case SlotAction::Out: Drag(ShelfPart("House", "Blue"), Nowhere()); break;
        case SlotAction::Filled: Place("House", "Pink"); break;
        case SlotAction::OutOfTheSlot: Drag(kHouseSlot, Nowhere()); break;
        case SlotAction::OutAndBack:
            // Carry leaves the finger down, so the way back and the release are sent by hand, with
            // a step after each for the engine to handle it.
            Carry(kHouseSlot, Nowhere());
            Finger(Kind::Move, inSlot);
            Step();
            Finger(Kind::Up, inSlot);
            Step();
            break;
        case SlotAction::DuringAnotherDrag:
            // Finger 1 holds the wooden house while finger 2 tries to pull the blue one out of the
            // slot. The second drag must have no effect, and the wooden house returns to its shelf
            // when finger 1 lets go.
            Carry(ShelfPart("House", "Wood"), Nowhere(), 1);
            Drag(kHouseSlot, Nowhere(), 2);
            Finger(Kind::Up, Nowhere(), 1);
            Step();
            break;
        }
    }
    // Reads the sprites from the birdhouse in the world rather than from the store's record, so it
    // shows that the craft really reached the garden. Each part must have a sprite.
    std::vector<std::string> WorldBirdhouseSprites() {
        std::vector<std::string> names;
        for (const auto& part : Starter(StorystarterName::Birdhouse).storystarterParts) names.push_back(part->sprite->name);
        return names;
    }
};

TEST_F(BirdhouseWorkshopTest, FourPartsAndFourNextsBuildTheBirdhouseInTheGardenWithTheChosenSprites) {
    OpenMakingPage();
    ASSERT_TRUE(IsShown("PartMakingCanvas/HouseShelf"));
    EXPECT_FALSE(IsShown("StartPageCanvas"));
    EXPECT_FALSE(IsShown(kNext)) << "shown once the step has its part";
    // Listed in the order of the workshop's steps, since the position in this list is compared
    // with activePartIndex.
    const std::vector<std::pair<std::string, std::string>> chosen{
        {"House", "Blue"}, {"Lamp", "Orange"}, {"Wheel", "Purple"}, {"Bird", "Red"}};
    for (std::size_t step = 0; step < chosen.size(); ++step) {
        const auto& [part, variant] = chosen[step];
        SCOPED_TRACE(part);
        EXPECT_EQ(Manager().activePartIndex(), static_cast<int>(step));
        EXPECT_TRUE(IsShown("PartMakingCanvas/" + part + "Shelf")) << "only the step's shelf";
        Place(part, variant);
        EXPECT_EQ(SlotShows(part), "Birdhouse" + part + variant);
        ASSERT_TRUE(IsShown(kNext));
        EXPECT_EQ(IsShown(kStar), step == 3) << "the star marks the last step's Next";
        EXPECT_EQ(Manager().hasReachedFinalPart, step == 3) << "the third press entered the last step";
        Press(kNext);
        // The fourth press finishes the workshop, so the shelf is checked only after the first
        // three.
        if (step < 3) {
            EXPECT_FALSE(IsShown("PartMakingCanvas/" + part + "Shelf"));
        }
    }
    // Leaving the workshop takes several steps, and the world's birdhouse is looked at only after
    // that.
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded()) << "the fourth press finished";
    const CraftInfoPtr record = Store().GetStoryStarter(StorystarterName::Birdhouse);
    ASSERT_TRUE(record && record->partsSprites);
    EXPECT_THAT(*record->partsSprites,
                ElementsAre("BirdhouseHouseBlue", "BirdhouseLampOrange", "BirdhouseWheelPurple", "BirdhouseBirdRed"));
    ASSERT_TRUE(record->partsUIPositions);
    EXPECT_THAT(*record->partsUIPositions, SizeIs(4));
    EXPECT_TRUE(Store().isBirdhouseCrafted());
    EXPECT_THAT(WorldBirdhouseSprites(),
                ElementsAre("BirdhouseHouseBlue", "BirdhouseLampOrange", "BirdhouseWheelPurple", "BirdhouseBirdRed"));
    for (const auto& part : Starter(StorystarterName::Birdhouse).storystarterParts) EXPECT_TRUE(part->enabled());
    // No line of the log may report one of these three objects as missing, as "not found:
    // toolBirdhouse" would.
    for (const engine::Log::Line& line : engine::Log::Lines())
        for (const char* own : {"toolBirdhouse", "newPlantButton", "buttonCloseTool"})
            EXPECT_EQ(line.text.find(std::string("not found: ") + own), std::string::npos) << line.text;
}

// What a slot does with the parts dropped on it and dragged out of it.
TEST_F(BirdhouseWorkshopTest, TheSlotTakesAPartKeepsTheLastAndGivesBackWhatLeavesIt) {
    struct Case {
        SlotAction action;
        std::string slotShows;
        // The house variants that must still be visible on the shelf; a variant left out of this
        // list must be hidden.
        std::vector<std::string> onShelf;
    };
    // Filled shows the swap: pink takes the slot and blue goes back, leaving wood and blue on the
    // shelf. OutAndBack and DuringAnotherDrag must end exactly like In.
    const std::vector<Case> cases{
        {SlotAction::In, "BirdhouseHouseBlue", {"Wood", "Pink"}},
        {SlotAction::Out, "", {"Wood", "Blue", "Pink"}},
        {SlotAction::Filled, "BirdhouseHousePink", {"Wood", "Blue"}},
        {SlotAction::OutOfTheSlot, "", {"Wood", "Blue", "Pink"}},
        {SlotAction::OutAndBack, "BirdhouseHouseBlue", {"Wood", "Pink"}},
        {SlotAction::DuringAnotherDrag, "BirdhouseHouseBlue", {"Wood", "Pink"}},
    };
    for (const Case& check : cases) {
        // The trace prints the action as its number in the enum, from 0 for In to 5 for
        // DuringAnotherDrag.
        SCOPED_TRACE(static_cast<int>(check.action));
        OpenMakingPage();
        Act(check.action);
        EXPECT_EQ(SlotShows("House"), check.slotShows);
        for (const char* variant : {"Wood", "Blue", "Pink"}) {
            const bool isOnShelf = std::find(check.onShelf.begin(), check.onShelf.end(), variant) != check.onShelf.end();
            EXPECT_EQ(IsShown(ShelfPart("House", variant)), isOnShelf) << variant;
        }
        const bool isFilled = !check.slotShows.empty();
        EXPECT_EQ(IsShown(kNext), isFilled);
        EXPECT_EQ(Slot("House").isPartPlaced, isFilled);
        // Every finger is up again by now, so a count other than zero would mean that a drag was
        // never closed.
        EXPECT_EQ(Manager().numberOfPartsDragged, 0);
        EXPECT_EQ(IsShown("PartMakingCanvas/HouseSlot"), !isFilled) << "the outline shows while empty";
        // Gives each case a fresh engine and store. The SetUp also runs after the last case, which
        // leaves the fixture ready for the framework's own TearDown.
        TearDown();
        SetUp();
    }
}

// While a part is carried the pages stay as they are and the workshop is not left.
TEST_F(BirdhouseWorkshopTest, NextBackAndExitWaitWhileAPartIsCarried) {
    OpenMakingPage();
    Place("House", "Blue");
    // Finger 1 stays down through the three presses that follow. The blue house is already placed,
    // so only the carried part holds Next back.
    Carry(ShelfPart("House", "Wood"), Nowhere(), 1);
    Press(kNext);
    Press("PartMakingCanvas/BackButton");
    PressBack();
    EXPECT_EQ(Manager().activePartIndex(), 0);
    EXPECT_TRUE(IsShown("PartMakingCanvas")) << "still making";
    // The wooden house is let go outside the slot, so blue stays placed and Next can lead to step
    // 1.
    Finger(Kind::Up, Nowhere(), 1);
    Press(kNext);
    EXPECT_EQ(Manager().activePartIndex(), 1) << "once the part is down Next works";
}

// The back key, screen by screen.
TEST_F(BirdhouseWorkshopTest, TheBackKeyGoesOneScreenBackFromEachScreen) {
    // The making page: back to the start page, the stage cleared.
    OpenMakingPage();
    Place("House", "Blue");
    PressBack();
    EXPECT_TRUE(IsShown("StartPageCanvas"));
    EXPECT_FALSE(IsShown("PartMakingCanvas"));
    EXPECT_EQ(SlotShows("House"), "");
    // Going back also switches the slot off and marks the workshop inactive, so the start page has
    // no live slot behind it.
    EXPECT_FALSE(Slot("House").isAreaActive);
    EXPECT_FALSE(Manager().isStorystarterActive);
    Press("StartPageCanvas/MakeButton");
    EXPECT_TRUE(IsShown(ShelfPart("House", "Blue"))) << "the part is back on its shelf";
    // The cleared step needs a part again before Next may show.
    EXPECT_FALSE(IsShown(kNext));

    // The start page: the world.
    PressBack();
    // The first press leaves the making page that was reopened above, the second leaves the start
    // page.
    PressBack();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    EXPECT_FALSE(IsLoaded("MainMenu")) << "one press, one step back";
    EXPECT_TRUE(IsLoaded("World"));
}

TEST_F(BirdhouseWorkshopTest, AFirstVideoClosedByTheBackKeyLeadsBackToTheWorldAndPlaysAgainNextTime) {
    // With false the workshop opens straight into its video instead of waiting on the start page.
    OpenWorkshop(StorystarterName::Birdhouse, false);
    ASSERT_TRUE(StepUntil(State::Playing));
    EXPECT_TRUE(Manager().isVideoActive);
    StepSeconds(1);
    PressBack();
    ASSERT_TRUE(StepUntil(State::Idle));
    StepUntilScenesSettled();
    // The extra steps give a press that leaked into the world time to show itself by loading the
    // main menu.
    Step(5);
    EXPECT_FALSE(IsWorkshopLoaded()) << "the workshop closes without a craft";
    EXPECT_TRUE(IsLoaded("World"));
    EXPECT_FALSE(IsLoaded("MainMenu")) << "the world read no press of its own";
    EXPECT_FALSE(Store().isBirdhouseCrafted());
    // A video cut short does not count as seen: the saved flag still reads true.
    EXPECT_TRUE(engine().saves().Read("isShowingVideoFirstTimeBirdhouse", true, engine::SaveSettings::Device()));
}

TEST_F(BirdhouseWorkshopTest, AFirstVideoSeenToItsEndOpensTheMakingPageAndIsNotShownFirstAgain) {
    OpenWorkshop(StorystarterName::Birdhouse, false);
    ASSERT_TRUE(StepUntil(State::Playing));
    // No key is pressed here, so the player becomes idle only because the video has run out.
    ASSERT_TRUE(StepUntil(State::Idle));
    StepUntilScenesSettled();
    Step(3);
    ASSERT_TRUE(IsWorkshopLoaded());
    EXPECT_TRUE(IsShown("PartMakingCanvas/HouseShelf"));
    EXPECT_FALSE(Manager().isShowingFirstTime);
    // Back from the making page now leads to the start page: the story has been seen.
    PressBack();
    EXPECT_TRUE(IsShown("StartPageCanvas"));
    EXPECT_FALSE(IsLoaded("MainMenu"));
    EXPECT_TRUE(IsWorkshopLoaded());
}

TEST_F(BirdhouseWorkshopTest, AReplayClosedByTheBackKeyLeavesTheStartPageAndPressesWaitWhileTheWorldIsAway) {
    // A replay passes through UnloadingWorld, Playing, ReloadingWorld and Idle. Presses are sent
    // in both world states and must be dropped, while the one during Playing closes the video.
    OpenWorkshop(StorystarterName::Birdhouse);
    Press("StartPageCanvas/VideoButton");
    ASSERT_EQ(Player().state(), State::UnloadingWorld);
    PressBack();
    Press("StartPageCanvas/MakeButton");
    EXPECT_FALSE(Manager().isStorystarterActive) << "ignored while the world unloads";
    ASSERT_TRUE(StepUntil(State::Playing));
    StepSeconds(1.5);
    // This press closes the video and starts the world loading again; the back key and Exit that
    // follow arrive during the loading.
    PressBack();
    ASSERT_EQ(Player().state(), State::ReloadingWorld);
    PressBack();
    Press("StartPageCanvas/ExitButton");
    ASSERT_TRUE(StepUntil(State::Idle));
    StepUntilScenesSettled();
    Step(3);
    ASSERT_TRUE(IsWorkshopLoaded()) << "the presses while the world loaded did nothing";
    EXPECT_TRUE(IsShown("StartPageCanvas"));
    EXPECT_FALSE(IsLoaded("MainMenu"));
    // The player is idle again, so the same key that was ignored a moment ago now leaves the
    // workshop.
    PressBack();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded()) << "from the start page, the world";
}

TEST_F(BirdhouseWorkshopTest, AFinishedWorkshopHandsOverOnceAndIgnoresEveryLaterPress) {
    OpenMakingPage();
    const std::vector<std::pair<std::string, std::string>> chosen{
        {"House", "Wood"}, {"Lamp", "Green"}, {"Wheel", "Blue"}, {"Bird", "Green"}};
    for (const auto& [part, variant] : chosen) {
        Place(part, variant);
        // Next is not pressed for the last part. The finishing call is made directly below, so the
        // state can be checked before any further step unloads the workshop.
        if (part != "Bird") Press(kNext);
    }
    // The reference is used only until the scenes settle, because the manager goes away with its
    // workshop.
    StorystarterManager& manager = Manager();
    manager.NextPartPressed();
    const CraftInfoPtr handed = Store().GetStoryStarter(StorystarterName::Birdhouse);
    ASSERT_TRUE(handed);
    EXPECT_TRUE(manager.hasLeft());
    EXPECT_FALSE(IsShown(kNext));
    // These calls go to the manager directly, so they reach it even though its buttons are hidden.
    // Once it has left, each one has to do nothing.
    manager.NextPartPressed();
    manager.BackToStartPagePressed();
    manager.ExitToGamePressed(false);
    manager.StorystarterButtonPressed();
    manager.ToggleNextPartButton(true);
    // Compares with the record kept from the first finish, so a second handover that stored a new
    // record would show up here.
    EXPECT_EQ(Store().GetStoryStarter(StorystarterName::Birdhouse), handed) << "handed over once";
    EXPECT_FALSE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kStar));
    EXPECT_FALSE(IsShown("StartPageCanvas")) << "no way back to the start page";
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
}

}  // namespace

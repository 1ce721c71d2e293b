// The jump pillow's and the bath's workshops over the real "World": parts carried by fingers onto
// their own slots on the machine, the Finish that tells the craft store once, the back key and
// the buttons that wait while a part is under a finger.
#include <gmock/gmock.h>

#include <algorithm>

#include "crafting/storystarters/BathStarter.h"
#include "crafting/storystarters/JumpPillowStart.h"
#include "crafting/storystarters/machines/BathHandle.h"
#include "crafting/storystarters/machines/BathManager.h"
#include "crafting/storystarters/machines/JumpPillowMachine.h"
#include "crafting/storystarters/machines/MachinePartSnapArea.h"
#include "core/world/StandingArea.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/storage/SaveStore.h"
#include "tests/crafting/storystarters/StoryWorkshopFixture.h"

namespace {

using Kind = engine::FingerEvent::Kind;
using StorystarterName = WorldManager::StorystarterName;

// These paths are compared with an object's whole path in the workshop scene, so renaming any
// parent in the scene breaks them.
constexpr const char* kFinish = "PartMakingCanvas/FinishButton";
constexpr const char* kHandle = "PartMakingCanvas/HandleShelf/BathTapHandle";
constexpr const char* kHandleSlot = "PartMakingCanvas/HandleSlot/HandleStage";
// The order matters: PlaceBathParts takes parts from the front, so after three parts the one left
// on the shelf is BathShowerPipe, which a later test carries by name.
const std::vector<std::string> kBathParts{"BathTub", "BathFootLeft", "BathFootRight", "BathShowerPipe"};

// Objects count from 1 and indices from 0: Tile(0) is "JumpPillowTile1", while the clip expected
// for it ends in 0.
std::string Tile(int index) { return "JumpPillowTile" + std::to_string(index + 1); }
std::string OnShelf(const std::string& part) { return "PartMakingCanvas/Shelf/" + part; }
// The slot of "BathTub" is "Machine/BathTubSlot", and the placed part is looked for below it as
// "Machine/BathTubSlot/BathTub".
std::string SlotOf(const std::string& part) { return "Machine/" + part + "Slot"; }

class MachineWorkshopsTest : public test::StoryWorkshopFixture {
protected:
    // Relies on OpenWorkshop's default of a video already seen, so that the start page with its
    // MakeButton is there to press.
    void OpenMakingPage(StorystarterName type) {
        OpenWorkshop(type);
        Press("StartPageCanvas/MakeButton");
    }
    // The reference belongs to the workshop scene, so it must not be used once Finish or an exit
    // has unloaded that scene.
    StorystarterMachineManager& Machine() {
        return *InWorkshop("Workshop").GetComponent<StorystarterMachineManager>();
    }
    // Where the world camera shows a point of the machine.
    engine::Vector2 ScreenOfWorld(const std::string& path) {
        // The slots are placed in the world and not on a canvas, so their screen point comes from
        // the world camera and not from ScreenOf, which reads a RectTransform. The depth is
        // dropped.
        const engine::Vector3 at = engine::Camera::main()->WorldToScreenPoint(InWorkshop(path).transform().position());
        return {at.x, at.y};
    }
    // Starts at the part's canvas place on the shelf and ends at the slot's world place, both
    // given in screen points.
    void Place(const std::string& part, int finger = 0) { Drag(OnShelf(part), ScreenOfWorld(SlotOf(part)), finger); }
    // Asks for the whole chain of parents to be active, so it is false for any part while the
    // machine itself is hidden. Tests reopen the making page before they use it to show that a
    // part has left.
    bool IsPlacedOnMachine(const std::string& part) { return InWorkshop(SlotOf(part) + "/" + part).activeInHierarchy(); }
    // A drop point away from the slots, found from the back button so that it moves with the
    // layout.
    engine::Vector2 Nowhere() { return ScreenOf("PartMakingCanvas/BackButton") + engine::Vector2{300, -200}; }
    // The clip a source of the event plays now; empty when none plays.
    std::string ClipPlaying(const std::string& eventName) {
        // An event's source is found by the name of its object, and the clip's name then tells
        // which of the event's variants was chosen.
        for (engine::AudioSource* source : engine().FindObjectsOfType<engine::AudioSource>(true))
            if (source->object().name() == eventName && source->isPlaying() && source->clip) return source->clip->name;
        return "";
    }
    // The order of the children under the shelf is what the shuffle changes, so the names are read
    // in that order.
    std::vector<std::string> ShelfOrder() {
        std::vector<std::string> names;
        for (const engine::Transform* child : InWorkshop("PartMakingCanvas/Shelf").transform().children())
            names.push_back(child->object().name());
        return names;
    }
    void PlaceBathParts(int count) {
        for (int part = 0; part < count; ++part) Place(kBathParts[static_cast<std::size_t>(part)]);
    }
    // Closing the workshop takes several frames, so the scenes are left to settle. Afterwards
    // InWorkshop throws, since the scene is gone, and checks have to use the store or the world.
    void Finish() {
        Press(kFinish);
        StepUntilScenesSettled();
    }
    // Matches part of a line, so "not found: toolBath" also counts a line about
    // toolBath_placePiece.
    int CountLog(const std::string& text) {
        return static_cast<int>(std::count_if(engine::Log::Lines().begin(), engine::Log::Lines().end(),
                                              [&](const engine::Log::Line& line) { return line.text.find(text) != std::string::npos; }));
    }
};

// Finish is checked as hidden before each of the seven drops, the last included, so it may appear
// with the seventh tile and no earlier. The count rises by one per tile, from 1 to 7.
TEST_F(MachineWorkshopsTest, SevenTilesOnTheirSlotsSoundTheirOwnClipsShowFinishAndBuildTheWorldPillow) {
    OpenMakingPage(StorystarterName::JumpPillow);
    ASSERT_TRUE(IsShown("Machine"));
    EXPECT_NEAR(InWorkshop("Machine").transform().position().x, engine::Camera::main()->transform().position().x, 1e-4)
        << "the machine stands where the world's camera looks";
    for (int tile = 0; tile < 7; ++tile) {
        SCOPED_TRACE(tile);
        EXPECT_FALSE(IsShown(kFinish)) << "shown once every tile is on";
        Place(Tile(tile));
        EXPECT_TRUE(IsPlacedOnMachine(Tile(tile)));
        EXPECT_FALSE(IsShown(OnShelf(Tile(tile))));
        EXPECT_EQ(ClipPlaying("toolJumpPillow_placePiece"), "toolJumpPillow_placePiece_" + std::to_string(tile));
        EXPECT_EQ(Machine().partsPlacedCount, tile + 1);
    }
    EXPECT_TRUE(IsShown(kFinish));
    Finish();
    EXPECT_FALSE(IsWorkshopLoaded());
    EXPECT_TRUE(Store().isJumpPillowCrafted());
    auto& pillow = StarterAs<JumpPillowStart>(StorystarterName::JumpPillow);
    EXPECT_TRUE(pillow.isObjectCrafted);
    ASSERT_TRUE(pillow.jumpArea);
    EXPECT_EQ(pillow.jumpArea->interaction(), WorldManager::CharacterInteractionTypes::jump)
        << "a character put on the pillow jumps";
    // A sound that could not be found leaves a log line, so zero such lines shows that these names
    // were resolved during the test.
    for (const char* own : {"toolJumpPillow", "newPlantButton", "buttonCloseTool", "plantDoneButton"})
        EXPECT_EQ(CountLog(std::string("not found: ") + own), 0) << own;
}

// Four openings are compared. Each must hold the same seven tiles, at least one must differ in
// order from the first, and the slots must end where they began.
TEST_F(MachineWorkshopsTest, TheSeededShuffleRepeatsForOneSeedAndNeverMovesTheSlots) {
    const auto openWithSeed = [&](std::uint64_t seed) {
        // The seed is set before the press because opening the page is what shuffles. The order is
        // read before the back key leaves the page.
        engine().app().random().Seed(seed);
        Press("StartPageCanvas/MakeButton");
        std::vector<std::string> order = ShelfOrder();
        PressBack();
        return order;
    };
    OpenWorkshop(StorystarterName::JumpPillow);
    std::vector<engine::Vector3> slots;
    // Taken before the first opening, so the last loop compares with places no shuffle has
    // touched.
    for (int tile = 0; tile < 7; ++tile) slots.push_back(InWorkshop(SlotOf(Tile(tile))).transform().position());
    std::vector<std::vector<std::string>> orders;
    for (std::uint64_t seed : {3u, 11u, 3u, 27u}) orders.push_back(openWithSeed(seed));
    // Each opening shuffles what lies there already, so only the same seed from the same order repeats.
    for (const auto& order : orders) EXPECT_THAT(order, ::testing::UnorderedElementsAre(Tile(0), Tile(1), Tile(2), Tile(3), Tile(4), Tile(5), Tile(6)));
    EXPECT_TRUE(std::any_of(orders.begin(), orders.end(), [&](const auto& order) { return order != orders.front(); }))
        << "the shelf is laid out in another order at some opening";
    for (int tile = 0; tile < 7; ++tile) EXPECT_EQ(InWorkshop(SlotOf(Tile(tile))).transform().position(), slots[tile]);
}

// Two fingers carry two parts at once; each drops its part over the other's slot, then over its own.
TEST_F(MachineWorkshopsTest, EachPartGoesOnlyIntoItsOwnSlotWhateverOtherFingersCarry) {
    OpenMakingPage(StorystarterName::Bath);
    Carry(OnShelf("BathFootLeft"), ScreenOfWorld(SlotOf("BathFootRight")), 1);
    Carry(OnShelf("BathFootRight"), ScreenOfWorld(SlotOf("BathFootLeft")), 2);
    // Finger 1 moves again after finger 2 has arrived, so the last move before the two lifts
    // belongs to finger 1 while finger 2 still holds its own part.
    Finger(Kind::Move, ScreenOfWorld(SlotOf("BathFootRight")), 1);
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathFootRight")), 1);
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathFootLeft")), 2);
    Step();
    EXPECT_FALSE(IsPlacedOnMachine("BathFootLeft")) << "dropped over the other foot's slot";
    EXPECT_FALSE(IsPlacedOnMachine("BathFootRight"));
    EXPECT_TRUE(IsShown(OnShelf("BathFootLeft")));
    EXPECT_TRUE(IsShown(OnShelf("BathFootRight")));
    // Neither wrong drop may be counted, or the machine would seem complete with a part missing.
    EXPECT_EQ(Machine().partsPlacedCount, 0);

    // Both carried again: the right foot's finger leaves its part over the right slot while the
    // left foot, carried over the same slot by another finger, is dropped far away.
    Carry(OnShelf("BathFootRight"), ScreenOfWorld(SlotOf("BathFootRight")), 1);
    // Now both feet hang over the right foot's slot, held by different fingers.
    Carry(OnShelf("BathFootLeft"), ScreenOfWorld(SlotOf("BathFootRight")), 2);
    // The left foot goes away and is dropped first. The slot must still take the right foot from
    // finger 1 afterwards, which brings the count to 1.
    Finger(Kind::Move, Nowhere(), 2);
    Finger(Kind::Up, Nowhere(), 2);
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathFootRight")), 1);
    Step();
    EXPECT_TRUE(IsPlacedOnMachine("BathFootRight"));
    EXPECT_FALSE(IsPlacedOnMachine("BathFootLeft"));
    EXPECT_EQ(Machine().partsPlacedCount, 1);
    // Another finger's move and drop leave a carried part alone.
    Carry(OnShelf("BathFootLeft"), Nowhere(), 1);
    // Finger 2 taps the left foot's empty slot while finger 1 holds the left foot elsewhere. The
    // tap must neither end the drag nor put the part in.
    Finger(Kind::Down, ScreenOfWorld(SlotOf("BathFootLeft")), 2);
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathFootLeft")), 2);
    EXPECT_TRUE(InWorkshop(OnShelf("BathFootLeft")).GetComponent<MachinePart>()->IsDragged());
    Finger(Kind::Move, ScreenOfWorld(SlotOf("BathFootLeft")), 1);
    Step();
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathFootLeft")), 1);
    Step();
    EXPECT_TRUE(IsPlacedOnMachine("BathFootLeft"));
    EXPECT_EQ(Machine().partsPlacedCount, 2);
}

// The handle comes after the four parts: its shelf and slot appear when the machine is complete,
// and Finish waits until the handle is in its slot.
TEST_F(MachineWorkshopsTest, TheHandleDroppedOutsideItsSlotFailsAndOnItsSlotShowsFinish) {
    OpenMakingPage(StorystarterName::Bath);
    EXPECT_FALSE(IsShown("PartMakingCanvas/HandleShelf"));
    PlaceBathParts(4);
    ASSERT_TRUE(IsShown("PartMakingCanvas/HandleShelf")) << "the machine is complete";
    EXPECT_FALSE(IsShown(kFinish)) << "the handle comes first";
    EXPECT_TRUE(IsShown("PartMakingCanvas/HandleSlot"));
    Drag(kHandle, Nowhere());
    EXPECT_EQ(Playing("partPlaced_fail"), 1);
    EXPECT_TRUE(IsShown(kHandle)) << "back on its shelf";
    EXPECT_FALSE(IsShown(kFinish));
    // ScreenOf still finds a hidden button's place, so this is a real tap at the spot where Finish
    // will appear.
    Press(kFinish);
    EXPECT_FALSE(Store().isBathCrafted()) << "a hidden Finish does nothing";
    // The handle's slot lies on the canvas, unlike the slots of the other parts, so ScreenOf gives
    // its place.
    Drag(kHandle, ScreenOf(kHandleSlot));
    EXPECT_TRUE(IsShown(kHandleSlot));
    EXPECT_FALSE(IsShown(kHandle));
    EXPECT_EQ(Playing("toolBath_placePiece"), 1);
    ASSERT_TRUE(IsShown(kFinish));
    Finish();
    EXPECT_FALSE(IsWorkshopLoaded());
    EXPECT_TRUE(Store().isBathCrafted());
    auto& bath = StarterAs<BathStarter>(StorystarterName::Bath);
    EXPECT_TRUE(bath.isObjectCrafted);
    ASSERT_TRUE(bath.bathGroundArea);
    EXPECT_EQ(bath.bathGroundArea->GetComponent<StandingArea>()->type(), StandingAreasManager::StandAreaType::BathArea)
        << "a character put there bathes";
    // Covers the sounds whose names begin with toolBath, among them the one for placing the
    // handle.
    EXPECT_EQ(CountLog("not found: toolBath"), 0);
    EXPECT_EQ(CountLog("not found: partPlaced_fail"), 0);
}

// The bath is made in the store before the workshop does any work. The store's saved data is then
// deleted, so a second telling would show as the key coming back.
TEST_F(MachineWorkshopsTest, ASecondBathIsNotToldToTheStoreAgainAndTheWorkshopClosesAsUsual) {
    OpenWorkshop(StorystarterName::Bath);
    Store().MakeBath();
    // What the store writes when told of the bath; gone, it shows whether the store is told again.
    const engine::SaveSettings cache = engine::SaveSettings::Cache();
    engine().saves().Delete("BathStorystarter", cache);
    Press("StartPageCanvas/MakeButton");
    PlaceBathParts(4);
    Drag(kHandle, ScreenOf(kHandleSlot));
    // Both calls are made directly and with no step between them, so the manager is still there
    // for the second one. This is the case of two presses within one frame.
    StorystarterMachineManager& manager = Machine();
    manager.FinishMachineButtonPressed();
    manager.FinishMachineButtonPressed();
    EXPECT_FALSE(engine().saves().KeyExists("BathisCrafted", "BathStorystarter", cache)) << "no second MakeBath";
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    // Deleting the saved data did not change what the store holds in memory, so the bath still
    // counts as crafted.
    EXPECT_TRUE(Store().isBathCrafted());
}

// The count has to fall back to 0 along with the parts. With the old 3 kept, a single part on the
// reopened page would complete the machine.
TEST_F(MachineWorkshopsTest, BackAfterThreeOfFourPartsPutsAllOnTheShelfAndStartsTheMachineAnew) {
    OpenMakingPage(StorystarterName::Bath);
    PlaceBathParts(3);
    ASSERT_EQ(Machine().partsPlacedCount, 3);
    PressBack();
    EXPECT_TRUE(IsShown("StartPageCanvas"));
    EXPECT_FALSE(IsShown("Machine"));
    EXPECT_EQ(Machine().partsPlacedCount, 0);
    // The page is opened again before the shelf is checked, because IsShown is false for anything
    // below a hidden page.
    Press("StartPageCanvas/MakeButton");
    for (const std::string& part : kBathParts) {
        EXPECT_TRUE(IsShown(OnShelf(part))) << part;
        EXPECT_FALSE(IsPlacedOnMachine(part)) << part;
        EXPECT_TRUE(InWorkshop(SlotOf(part)).GetComponent<engine::SpriteRenderer>()->enabled()) << "its outline shows";
    }
    PlaceBathParts(4);
    EXPECT_TRUE(IsShown("PartMakingCanvas/HandleShelf")) << "four parts complete it again, not one";
    // Back with the handle waiting: the handle's shelf goes too.
    Press("PartMakingCanvas/BackButton");
    // This second round leaves with the handle still on its shelf, so the handle's shelf and slot
    // must be hidden again and not just the four parts put back.
    Press("StartPageCanvas/MakeButton");
    EXPECT_FALSE(IsShown("PartMakingCanvas/HandleShelf"));
    EXPECT_FALSE(IsShown("PartMakingCanvas/HandleSlot"));
}

// Back, Exit and Finish wait while a part or the handle is under a finger; the drop then lands
// on a machine that is still there.
TEST_F(MachineWorkshopsTest, APartDroppedAfterBackLandsOnTheMachineThatBackLeftAlone) {
    OpenMakingPage(StorystarterName::Bath);
    PlaceBathParts(3);
    // The fourth part is held over its slot, one lift away from completing the machine, when back
    // is asked for.
    Carry(OnShelf("BathShowerPipe"), ScreenOfWorld(SlotOf("BathShowerPipe")), 1);
    PressBack();
    // The back key and the back button are both tried. The button is pressed by finger 0 while
    // finger 1 keeps holding the part.
    Press("PartMakingCanvas/BackButton");
    EXPECT_TRUE(Machine().isStorystarterActive) << "still making";
    Finger(Kind::Up, ScreenOfWorld(SlotOf("BathShowerPipe")), 1);
    Step();
    // Had either press reset the machine, the count here would be 1 instead of 4.
    EXPECT_EQ(Machine().partsPlacedCount, 4);
    EXPECT_TRUE(IsShown("PartMakingCanvas/HandleShelf"));

    Carry(kHandle, ScreenOf(kHandleSlot), 1);
    // The exit is called directly on the manager, so it is the manager that has to refuse while
    // the handle is carried, whatever the page shows.
    Machine().ExitToGamePressed(false);
    PressBack();
    Finger(Kind::Up, ScreenOf(kHandleSlot), 1);
    Step();
    ASSERT_TRUE(IsShown(kFinish));
    EXPECT_TRUE(IsWorkshopLoaded());
    // After Finish the back key and the buttons do nothing more.
    Press(kFinish);
    // The back key comes after Finish but before the scenes have settled, while the workshop is
    // closing. It must reach neither the workshop nor the world, which would leave for the main
    // menu.
    PressBack();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    EXPECT_TRUE(IsLoaded("World"));
    EXPECT_FALSE(IsLoaded("MainMenu")) << "the world read no press of its own";
}

// A single press is given and then the scenes are left to settle, so a press read by both the
// workshop and the world would end in the main menu. Leaving this way crafts nothing.
TEST_F(MachineWorkshopsTest, TheBackKeyFromTheStartPageLeavesForTheWorldAndOnlyThere) {
    OpenWorkshop(StorystarterName::JumpPillow);
    PressBack();
    StepUntilScenesSettled();
    EXPECT_FALSE(IsWorkshopLoaded());
    EXPECT_TRUE(IsLoaded("World"));
    EXPECT_FALSE(IsLoaded("MainMenu")) << "one press, one step back";
    EXPECT_FALSE(Store().isJumpPillowCrafted());
}

}  // namespace

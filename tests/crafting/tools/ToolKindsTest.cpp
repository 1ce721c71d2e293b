/*
 * Opens the real tool workshops, makes a craft in each by dragging parts, and checks the sounds,
 * the buttons and the stored record. Open loads the world and registers the scene's text, Reopen
 * loads the scene and sets manager_, and the dragging helpers work on that manager, so Open must
 * come before them. A craft runs from NewCraft through a placement and Next for each step to a
 * last NextStepPressed, which stores it. Slot kinds take one part per step, while food and plant
 * end with parts placed freely on a base.
 */
#include <fstream>
#include <iterator>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/tools/FoodManager.h"
#include "crafting/tools/InstrumentManager.h"
#include "crafting/tools/PlantManager.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/ToolBasicPart.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/input/FingerEvent.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceLayout.h"
#include "platform/ui/RectTransform.h"
#include "tests/support/KeyFixture.h"

namespace {

using Tool = WorldManager::ToolName;
using ::testing::ElementsAreArray;

// A real workshop scene opened over the tiny world of the keys, its parts dragged by a finger
// from their shelves as a child drags them.
class ToolKindsTest : public test::KeyFixture {
protected:
    void SetUp() override {
        KeyFixture::SetUp();
        foodTool.clear();
    }

    // The world is loaded first, then the real scene text is registered under the scene's name,
    // and only then is the scene opened, so the load picks up the real text.
    ToolManager& Open(Tool kind) {
        LoadWorld();
        // The keys' world has a stand-in for the lamp's workshop; this test wants the real one.
        const std::string scene = engine::EnumString(kind) + "Tool";
        // Tool::Lamp gives "LampTool", read from scenes/LampTool.json below the asset folder.
        std::ifstream file(std::string(TUFTKINS_ASSET_DIR) + "/scenes/" + scene + ".json");
        engine().scenes().RegisterSceneText(scene, std::string(std::istreambuf_iterator<char>(file), {}));
        return Reopen(kind);
    }

    // An open scene is unloaded and settled before the new load, so the search below cannot find
    // the old controller. References to the former manager or its parts are dead after this call.
    // Additive loading keeps the world and its stored crafts.
    ToolManager& Reopen(Tool kind) {
        const std::string scene = engine::EnumString(kind) + "Tool";
        if (IsLoaded(scene)) {
            engine().scenes().UnloadSceneAsync(scene);
            StepUntilScenesSettled();
        }
        engine().scenes().LoadSceneAsync(scene, engine::LoadSceneMode::Additive);
        StepUntilScenesSettled();
        Step();
        manager_ = engine().FindObjectOfType<ToolManager>();
        if (!manager_) throw std::runtime_error("no controller in " + scene);
        return *manager_;
    }

    void NewCraft() {
        manager_->NewTilePressed();
        SettleShelf();
    }

    // The shelf slides in from the side; the parts are where they rest once it stops.
    void SettleShelf() {
        // Parts dragged earlier would be picked up at places they are still leaving. The layout is
        // applied again after the wait so that ScreenRect gives the resting places.
        StepSeconds(1.5);
        engine::ApplyInterfaceLayout(engine());
    }

    static engine::Vector2 ScreenOf(const engine::Component& element) {
        return element.GetComponent<engine::RectTransform>()->ScreenRect().center();
    }

    // The first move goes 30 upward before the long one to the target. Two steps at the target let
    // the page take in the new place before the finger is lifted.
    void Drag(engine::Vector2 from, engine::Vector2 to) {
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, from});
        Step();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, 0, from + engine::Vector2{0, 30}});
        Step();
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Move, 0, to});
        Step(2);
        engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, to});
        Step(2);
    }

    // The parts on the shelf of the step now shown.
    template <class Part>
    std::vector<Part*> ShelfParts() {
        // Takes the first active group, so it depends on the manager showing one step's group at a
        // time. With no active group the list is empty and the placing helpers report a missing
        // part.
        for (engine::Object* group : Groups())
            if (group && group->activeSelf()) return group->GetComponentsInChildren<Part>();
        return {};
    }

    std::vector<engine::Object*> Groups() {
        std::vector<engine::Object*> groups;
        // Groups are recognised by a name ending in "Items" among the direct children of the
        // making canvas, so a new step's group must be named that way to be found.
        for (engine::Transform* child : manager_->craftMakingCanvas->transform().children())
            if (child->object().name().ends_with("Items")) groups.push_back(&child->object());
        return groups;
    }

    // Drags the shelf part of that sprite into the current step's slot.
    void PlaceInSlot(const std::string& sprite) {
        // The current slot is looked up at the time of the drag, so the same call serves any step.
        // A missing part is reported as a failure but does not stop the test.
        for (ToolBasicPart* part : ShelfParts<ToolBasicPart>())
            if (part->object().name() == sprite) return Drag(ScreenOf(*part), ScreenOf(*manager_->currentSnapArea));
        ADD_FAILURE() << "no shelf part " << sprite;
    }

    // Drags the free part of that sprite to a point of the making page (canvas units from its middle).
    void PlaceFree(const std::string& sprite, engine::Vector2 canvasPoint) {
        const engine::Canvas& canvas = *manager_->craftMakingCanvas;
        // 100 canvas units make one world unit: the point (30, 10) lies 0.3 right of and 0.1 above
        // the canvas's middle. The camera then turns that into a screen point.
        const engine::Vector3 world = canvas.transform().position() + engine::Vector3{canvasPoint.x / 100, canvasPoint.y / 100, 0};
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(world);
        for (ToolSnapPart* part : ShelfParts<ToolSnapPart>())
            if (part->object().name() == sprite) return Drag(ScreenOf(*part), {screen.x, screen.y});
        ADD_FAILURE() << "no free part " << sprite;
    }

    void Next() {
        // Calls the manager directly instead of tapping, so it works whether or not the button is
        // shown. Tests check NextShown separately for that reason.
        manager_->NextStepPressed();
        SettleShelf();
    }

    bool NextShown() { return manager_->nextStepButton->activeSelf(); }
    bool StarShown() { return manager_->nextButtonStar->activeSelf(); }

    // Records are kept in the order they were made, so the last is the newest. Null means that
    // nothing of this kind has been stored.
    CraftInfoPtr LastStored(Tool kind) {
        const auto& records = CraftsManager::Instance()->allToolCraftsInfo(kind);
        return records.empty() ? nullptr : records.back();
    }

    // Set by Reopen and not owned here; it is valid until that scene is unloaded.
    ToolManager* manager_ = nullptr;
};

// A slot kind made step by step: each placement's sound, Next only with a part in the slot, the
// star only in the last step, Done's sound and one record naming the dragged parts in order.
struct SlotKindCase {
    // The two lists run side by side: parts[i] is dragged in step i and stepSounds[i] is the sound
    // it must make, so they need the same length.
    Tool kind;
    std::vector<std::string> parts;
    std::vector<std::string> stepSounds;
    const char* doneSound;
};

class SlotKindTest : public ToolKindsTest, public ::testing::WithParamInterface<SlotKindCase> {};

// Goes through the steps in order, leaving the last one with its part placed and the star showing,
// so that the store can be checked just before and just after Done.
TEST_P(SlotKindTest, EachStepTakesOnePartAndDoneStoresTheRecordOfTheCraftedTemplate) {
    const SlotKindCase& kind = GetParam();
    Open(kind.kind);
    NewCraft();
    for (std::size_t step = 0; step < kind.parts.size(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EXPECT_FALSE(NextShown()) << "no part in the slot yet";
        PlaceInSlot(kind.parts[step]);
        EXPECT_TRUE(manager_->currentSnapArea->isPartPlaced);
        EXPECT_EQ(Played(kind.stepSounds[step]), 1);
        EXPECT_TRUE(NextShown());
        // With three parts the star is expected at step 2 and not at 0 or 1.
        EXPECT_EQ(StarShown(), step + 1 == kind.parts.size()) << "the star marks Done";
        if (step + 1 < kind.parts.size()) {
            Next();
            // The sound count runs on through the test: 1 after the first Next, 2 after the
            // second.
            EXPECT_EQ(Played("nextButtonPlant"), static_cast<int>(step) + 1);
        }
    }
    // Placing parts must not store anything by itself; the record comes with the next call.
    ASSERT_EQ(LastStored(kind.kind), nullptr);
    manager_->NextStepPressed();
    const CraftInfoPtr record = LastStored(kind.kind);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(CraftsManager::Instance()->allToolCraftsInfo(kind.kind).size(), 1u);
    ASSERT_TRUE(record->partsSprites && record->partsUIPositions);
    EXPECT_THAT(*record->partsSprites, ElementsAreArray(kind.parts));
    EXPECT_EQ(record->partsUIPositions->size(), kind.parts.size()) << "one place per picture";
    // These kinds have no free parts, so the record holds places for the interface and none for
    // the game world.
    EXPECT_FALSE(record->partsGamePositions.has_value());
    EXPECT_EQ(Played(kind.doneSound), 1);
    EXPECT_FALSE(NextShown());
    EXPECT_FALSE(StarShown());
    EXPECT_TRUE(manager_->isCraftDone());
}

// The kind's name becomes the end of the test's name, as in Lamp, so a kind can be listed once
// here.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SlotKindTest,
    ::testing::Values(
        SlotKindCase{Tool::Bowl,
                     {"BowlBasketRound", "BowlHandleLoop", "BowlWheelsThree"},
                     {"bowlTool_ReleaseCarrierBase", "bowlTool_ReleaseHandle", "bowlTool_ReleaseWheels"},
                     "Carrier_Button_Done"},
        SlotKindCase{Tool::Lamp,
                     {"LampFootSquare", "LampMiddleBeads", "LampTopTulip"},
                     {"lampTool_ChooseFoot", "lampTool_ChooseMiddle", "lampTool_ChooseTops"},
                     "plantDoneButton"},
        // Wee: one name fewer than its renderers (body and shadow share the first).
        SlotKindCase{Tool::Wee,
                     {"WeeBallMint", "WeeEarsPointy", "WeeEyesBig", "WeeNoseHeart"},
                     {"weeTool_ChooseWeeBody", "weeTool_ChooseWeeEars", "weeTool_ChooseWeeEyes", "weeTool_ChooseWeeNose"},
                     "weeTool_ButtonDone"}),
    [](const auto& info) { return engine::EnumString(info.param.kind); });

// The part dragged and the picture recorded have different names: "HornsPart" from the shelf ends
// up as "InstrumentHorn" in the record.
struct InstrumentCase {
    const char* typePart;
    WorldManager::InstrumentType type;
    const char* typeSprite;
    const char* typeSound;
};

// An instrument's form, type and sound; the type picture comes from the horn's holder only for horns.
class InstrumentKindTest : public ToolKindsTest {
protected:
    // Runs a whole craft: body, type, sound, Done. It needs an open workshop on its start page.
    void Make(const InstrumentCase& made, const std::string& soundPart) {
        NewCraft();
        PlaceInSlot("InstrumentBodyPear");
        Next();
        PlaceInSlot(made.typePart);
        EXPECT_EQ(Played(made.typeSound), 1) << made.typePart;
        Next();
        PlaceInSlot("InstrumentSoundBell");
        // A second sound part goes into the slot already holding the bell. The record must then
        // carry this one, in both its picture and its order.
        PlaceInSlot(soundPart);
        manager_->NextStepPressed();
    }
    const InstrumentInfo& Stored() {
        // The cast gives null both for an empty store and for a record of another type, and either
        // way the test stops with an exception. The returned reference points into the store's
        // record, so it has to be asked for again after another craft.
        const auto* instrument = dynamic_cast<const InstrumentInfo*>(LastStored(Tool::Instrument).get());
        if (!instrument) throw std::runtime_error("no instrument stored");
        return *instrument;
    }
};

TEST_F(InstrumentKindTest, HornsThenStringsTakeTheirTypePictureFromTheirHolders) {
    Open(Tool::Instrument);
    Make({"HornsPart", WorldManager::InstrumentType::horns, "InstrumentHorn", "instrumentTool_ReleaseHorn"},
         "InstrumentSoundHeart");
    EXPECT_EQ(Stored().type, WorldManager::InstrumentType::horns);
    EXPECT_EQ(Stored().order, WorldManager::SoundOrder::fourth) << "the last sound part placed";
    // Three names for three steps: the bell, which was replaced, must not appear.
    EXPECT_THAT(*Stored().partsSprites, ElementsAreArray({"InstrumentBodyPear", "InstrumentHorn", "InstrumentSoundHeart"}));
    // Checked before the second craft, which places a body again and would add to the count.
    EXPECT_EQ(Played("instrumentTool_ReleaseBase"), 1);
    EXPECT_EQ(Played("plantDoneButton"), 1);

    Reopen(Tool::Instrument);
    Make({"StringsPart", WorldManager::InstrumentType::strings, "InstrumentStrings", "instrumentTool_ReleaseString"},
         "InstrumentSoundNote");
    EXPECT_EQ(Stored().type, WorldManager::InstrumentType::strings);
    EXPECT_EQ(Stored().order, WorldManager::SoundOrder::fifth);
    EXPECT_THAT(*Stored().partsSprites, ElementsAreArray({"InstrumentBodyPear", "InstrumentStrings", "InstrumentSoundNote"}));
    // The horn instrument is still stored after the workshop was reopened, and the strings were
    // added as a second record.
    EXPECT_EQ(CraftsManager::Instance()->allToolCraftsInfo(Tool::Instrument).size(), 2u);
}

// Rattles are replaced by horns within the type step, so the holder swapped in on Next must follow
// the later choice.
TEST_F(InstrumentKindTest, TheTypeChosenInItsStepIsTheOneRecordedAndBackPutsTheUsualHolderBack) {
    // The cast to a reference throws when the scene's controller is of another type, so the test
    // cannot go on with the wrong manager.
    InstrumentManager& manager = dynamic_cast<InstrumentManager&>(Open(Tool::Instrument));
    NewCraft();
    PlaceInSlot("InstrumentBodyRound");
    Next();
    PlaceInSlot("RattlesPart");
    PlaceInSlot("HornsPart");
    Next();
    EXPECT_TRUE(manager.areImagesReordered());
    // Entry 1 of baseSprites is the type's picture: the horn's holder after choosing horns, and
    // the default holder again after going back.
    EXPECT_EQ(manager.baseSprites[1].Get(), manager.hornImageHolder.Get());
    manager.BackToStartPagePressed();
    EXPECT_FALSE(manager.areImagesReordered());
    EXPECT_EQ(manager.baseSprites[1].Get(), manager.defaultImageHolder.Get());
}

// Food and plant: a base from a slot, then parts placed freely on it.
class FreeKindTest : public ToolKindsTest {};

// The base chosen in the slot lends its shape to a collider, and fillings are kept when they land
// on it. Two of the three drops do.
TEST_F(FreeKindTest, TheFoodsFillingsStayOnTheChosenBaseAndTheRecordHoldsTheirPlaces) {
    FoodManager& food = dynamic_cast<FoodManager&>(Open(Tool::Food));
    NewCraft();
    PlaceInSlot("FoodBaseCake");
    EXPECT_EQ(Played("foodTool_ChooseBottom"), 1);
    Next();
    EXPECT_FALSE(NextShown()) << "no filling placed yet";
    // Without an enabled collider no filling could stay, so the test stops here instead of failing
    // at each later check.
    ASSERT_TRUE(food.baseCollider->enabled());
    EXPECT_EQ(food.baseCollider->object().name(), "Base");
    EXPECT_GT(food.baseCollider->pathCount(), 0) << "the cake's shape";
    EXPECT_FLOAT_EQ(food.foodOnStageInWorld->position().x, food.startPageCanvas->transform().position().x);

    PlaceFree("FoodTopOlive", {30, 10});
    PlaceFree("FoodTopTomato", {600, 300});  // far off the cake: not kept
    PlaceFree("FoodTopBerry", {-30, 5});
    // Two kept fillings make the topping sound, and the one dropped far off makes the fail sound
    // instead.
    EXPECT_EQ(Played("foodTool_ChooseTopping"), 2);
    EXPECT_EQ(Played("partPlaced_fail"), 1);
    EXPECT_TRUE(NextShown());
    EXPECT_TRUE(StarShown());
    manager_->NextStepPressed();

    const CraftInfoPtr record = LastStored(Tool::Food);
    ASSERT_NE(record, nullptr);
    EXPECT_THAT(*record->partsSprites, ElementsAreArray({"FoodBaseCake", "FoodTopOlive", "FoodTopBerry"}));
    // Three names but two places: the base comes first in the names and has no place of its own,
    // so place i belongs to name i + 1.
    ASSERT_EQ(record->partsUIPositions->size(), 2u);
    ASSERT_EQ(record->partsGamePositions->size(), 2u);
    // The drop at 30 canvas units is 30 / 100 = 0.3 in the game and about 30 in the interface. The
    // tolerances, 0.02 and 2, are the same distance in the two scales.
    EXPECT_NEAR((*record->partsGamePositions)[0].x, 0.3, 0.02) << "under the holder, where the food's middle is";
    EXPECT_NEAR((*record->partsGamePositions)[1].x, -0.3, 0.02);
    EXPECT_NEAR((*record->partsUIPositions)[0].x, 30, 2);
    EXPECT_EQ(Played("foodTool_ButtonDone"), 1);
}

// Two steps fill slots here, the pot and then the body, and the collider must take the body's
// shape as the base for flowers.
TEST_F(FreeKindTest, APlantsFlowersAttachToItsBodyAndNotToItsPot) {
    PlantManager& plant = dynamic_cast<PlantManager&>(Open(Tool::Plant));
    NewCraft();
    PlaceInSlot("PlantPotStriped");
    Next();
    PlaceInSlot("PlantBodyBush");
    EXPECT_EQ(Played("plantTool_ReleaseFlowerbody"), 1);
    Next();
    EXPECT_EQ(plant.baseCollider->GetComponent<engine::SpriteRenderer>()->sprite->name, "PlantBodyBush");
    // The pot's middle lies below the body: a flower there touches only the pot, which is no base.
    PlaceFree("FlowerViolet", {0, -40});
    EXPECT_EQ(Played("partPlaced_fail"), 1);
    EXPECT_FALSE(NextShown());
    // 60 above the middle lies on the body, so the flower is kept. It is also the 0.6 expected as
    // its recorded height.
    PlaceFree("FlowerDaisy", {0, 60});
    EXPECT_EQ(Played("plantTool_ReleaseFlower"), 1);
    EXPECT_TRUE(StarShown());
    manager_->NextStepPressed();
    const CraftInfoPtr record = LastStored(Tool::Plant);
    ASSERT_NE(record, nullptr);
    EXPECT_THAT(*record->partsSprites, ElementsAreArray({"PlantPotStriped", "PlantBodyBush", "FlowerDaisy"}));
    // The pot and the body are named first but have no place, so entry 0 is the daisy's.
    EXPECT_NEAR((*record->partsGamePositions)[0].y, 0.6, 0.02) << "a flower's place on the body";
    EXPECT_EQ(Played("plantDoneButton"), 1);
}

// One filling is placed before going back, so there is something to clear: the filling, the
// collider and the slot's placed flag.
TEST_F(FreeKindTest, BackClearsTheBaseSoTheNextCraftStartsBare) {
    FoodManager& food = dynamic_cast<FoodManager&>(Open(Tool::Food));
    NewCraft();
    PlaceInSlot("FoodBaseRound");
    Next();
    PlaceFree("FoodTopCheese", {0, 0});
    ASSERT_EQ(food.scriptBaseSnapArea->numberOfToolPartsPlaced(), 1);
    food.BackToStartPagePressed();
    EXPECT_EQ(food.scriptBaseSnapArea->numberOfToolPartsPlaced(), 0);
    EXPECT_FALSE(food.baseCollider->enabled());
    EXPECT_FALSE(food.snapAreas[0]->isPartPlaced);
    NewCraft();
    EXPECT_FALSE(NextShown());
    // The first slot has to take a part again, or the second craft could not begin.
    EXPECT_TRUE(food.snapAreas[0]->isAreaActive);
}

}  // namespace

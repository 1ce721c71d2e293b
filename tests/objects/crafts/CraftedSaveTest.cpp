#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/BasketCarrier.h"
#include "core/objects/BasketPlace.h"
#include "core/world/DraggablesManager.h"
#include "objects/crafts/Bowl.h"
#include "objects/crafts/Mask.h"
#include "objects/food/Food.h"
#include "objects/lamps/Lamp.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using Location = WorldManager::Locations;
using Scene = WorldManager::SceneNames;
using Layer = WorldManager::LayerNames;

class CraftedSaveTest : public test::CraftedWorldFixture {
protected:
    Food& MakeFood() { return Make<Food>(ToolName::Food, Record({"FoodBaseRound"})); }
    Bowl& MakeBowl() { return Make<Bowl>(ToolName::Bowl, Record({"BowlBasketWicker", "BowlHandleArc", "BowlWheelsTwo"})); }
    engine::Vector2 StageGround(float dx) { return At(Part(Scene::Stage)) + engine::Vector2{dx, -3.4f}; }
    static std::vector<std::string> Keys(const std::string& prefix, const std::vector<const char*>& suffixes) {
        std::vector<std::string> keys;
        for (const char* suffix : suffixes) keys.push_back(prefix + suffix);
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

// The keys on the device after a pause, by where the object is and what kind it is.
TEST_F(CraftedSaveTest, TheKeysWrittenFollowWhereTheCraftIsAndWhatItIs) {
    Food& resting = MakeFood();
    Food& held = MakeFood();
    Food& carried = MakeFood();
    Bowl& bowl = MakeBowl();
    Bowl& heldBowl = MakeBowl();
    Tuftkin& granma = Character("Granma");
    LookAt(Scene::Stage);
    // On the lower body, away from the mouth.
    DragTo(held, Scene::Stage, At(granma.transform()) + engine::Vector2{0, -1.15f});
    ASSERT_TRUE(held.IsBeingHolded());
    LookAt(Scene::Picnic);
    DragTo(carried, Scene::Picnic, At(bowl.carrier->transform()));
    ASSERT_TRUE(carried.IsBeingCarried());
    Tuftkin& granpa = Character("Granpa");
    LookAt(Scene::Campfire);
    DragTo(heldBowl, Scene::Campfire, At(granpa.bodyCollider->transform()) + engine::Vector2{0, -0.3f});
    ASSERT_TRUE(heldBowl.IsBeingHolded());
    Pause();

    const std::vector<const char*> flags{"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded", "_isBeingCarried"};
    std::vector<std::string> food;
    for (const auto& [number, extra] : std::vector<std::pair<int, std::vector<const char*>>>{
             {resting.GetCraftID(), {"_position", "_locationID", "_sortingLayer"}},
             {held.GetCraftID(), {"_HoldedBy_"}},
             {carried.GetCraftID(), {"_CarriedBy_"}}}) {
        std::vector<const char*> suffixes = flags;
        suffixes.insert(suffixes.end(), extra.begin(), extra.end());
        for (const std::string& key : Keys("CraftedFood" + std::to_string(number), suffixes)) food.push_back(key);
    }
    std::sort(food.begin(), food.end());
    EXPECT_THAT(KeysOnDisk("CraftedFood"), ElementsAreArray(food));
    EXPECT_EQ(OnDisk().Read<std::string>("CraftedFood1_HoldedBy_", "CraftedFood", "", engine::SaveSettings::Device()),
              "TuftkinGranma");
    EXPECT_EQ(OnDisk().Read<std::string>("CraftedFood2_CarriedBy_", "CraftedFood", "", engine::SaveSettings::Device()),
              "CraftedBowl0");

    std::vector<std::string> bowls = Keys("CraftedBowl0", {"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded",
                                                           "_position", "_locationID", "_sortingLayer"});
    for (const std::string& key :
         Keys("CraftedBowl1", {"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded", "_HoldedBy_"}))
        bowls.push_back(key);
    std::sort(bowls.begin(), bowls.end());
    EXPECT_THAT(KeysOnDisk("CraftedBowl"), ElementsAreArray(bowls)) << "a bowl is never carried";
}

// Lifted by a finger the craft rests nowhere, so it writes nothing until it is let go: renumbered
// then, because an earlier craft left, no place of it is left under either number (a run that
// ends now stands it at a spawn point as a craft without a place); let go, it writes where it
// rests under its new number.
TEST_F(CraftedSaveTest, ACraftRenumberedWhileLiftedWritesNothingUntilItIsLetGo) {
    MakeFood();
    Food& lifted = MakeFood();
    LookAt(Scene::Stage);
    DragOver(lifted, Scene::Stage, StageGround(1));
    Store().RemoveTool(Store().allToolCraftsInfo(ToolName::Food).front(), ToolName::Food);
    ASSERT_EQ(lifted.GetCraftID(), 0);
    Pause();
    EXPECT_THAT(KeysOnDisk("CraftedFood"), ::testing::IsEmpty());

    LetGo(StageGround(1));
    Pause();
    EXPECT_THAT(KeysOnDisk("CraftedFood"),
                ElementsAreArray(Keys("CraftedFood0", {"_isObjectInWater", "_isObjectInHouse", "_isBeingHolded",
                                                       "_isBeingCarried", "_position", "_locationID", "_sortingLayer"})));
}

// What a bowl carries saved its carrier's name; after an earlier bowl leaves, the bowl is renumbered
// and the food it carries writes the new name, so it finds its bowl at the next load.
TEST_F(CraftedSaveTest, ARenumberedBowlsFoodFindsItByItsNewName) {
    MakeBowl();
    Bowl& bowl = MakeBowl();
    Food& food = MakeFood();
    LookAt(Scene::Picnic);
    DragTo(food, Scene::Picnic, At(bowl.carrier->transform()));
    ASSERT_TRUE(food.IsBeingCarried());
    Store().RemoveTool(Store().allToolCraftsInfo(ToolName::Bowl).front(), ToolName::Bowl);
    EXPECT_EQ(bowl.carrier->name(), "CraftedBowl0");
    Step(2);
    Pause();
    EXPECT_EQ(OnDisk().Read<std::string>("CraftedFood0_CarriedBy_", "CraftedFood", "", engine::SaveSettings::Device()),
              "CraftedBowl0");

    PauseAndRebootWorld();
    Food& loaded = dynamic_cast<Food&>(*Placed(ToolName::Food, 0));
    EXPECT_TRUE(loaded.IsBeingCarried());
    auto& loadedBowl = dynamic_cast<Bowl&>(*Placed(ToolName::Bowl, 0));
    EXPECT_EQ(loaded.parentBasket.Get(), loadedBowl.carrier.Get());
}

// A food with three parts gives them back once when it leaves, and takes three new ones when its
// copy is reused; the reused copy starts with the template's look.
TEST_F(CraftedSaveTest, AFoodsPartsGoBackOnceAndAReusedCopyStartsAsItsTemplate) {
    Food& food = Make<Food>(ToolName::Food, Record({"FoodBaseRound", "FoodTopTomato", "FoodTopOlive", "FoodTopBasil"},
                                                   {{-0.3f, 0}, {0, 0.1f}, {0.3f, 0}}));
    const std::vector<engine::Ref<engine::SpriteRenderer>> parts = food.parts();
    food.thisSprite->color = {1, 1, 1, 0.5f};
    food.transform().SetLocalScale({2, 2, 2});
    Store().RemoveTool(food.thisCraft(), ToolName::Food);
    EXPECT_TRUE(food.parts().empty()) << "the list is emptied";
    food.RemoveFromTheWorld();
    for (const auto& part : parts) EXPECT_FALSE(part->object().activeSelf());
    Step(2);

    Food& again = Make<Food>(ToolName::Food, Record({"FoodBaseCake", "FoodTopBerry", "FoodTopCheese", "FoodTopMushroom"},
                                                    {{-0.3f, 0}, {0, 0.1f}, {0.3f, 0}}));
    ASSERT_EQ(&again, &food) << "the pool hands out the same copy";
    EXPECT_EQ(again.parts().size(), 3u);
    EXPECT_EQ(again.thisSprite->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(again.transform().localScale(), (engine::Vector3{1, 1, 1}));
    EXPECT_TRUE(again.magicStarAnimator->activeSelf());
}

// A craft that leaves the world leaves whatever has it: the hands it is held in, the basket that
// carries it, or the registry it rests in; nothing of it stays behind.
TEST_F(CraftedSaveTest, ACraftLeavingTheWorldLeavesTheHandsTheBasketOrTheRegistryItIsIn) {
    Food& resting = MakeFood();
    Food& held = MakeFood();
    Food& carried = MakeFood();
    Bowl& bowl = MakeBowl();
    Tuftkin& granma = Character("Granma");
    LookAt(Scene::Stage);
    DragTo(held, Scene::Stage, At(granma.transform()) + engine::Vector2{0, -1.15f});
    ASSERT_EQ(granma.currentObjectBeingHeld.Get(), &held);
    LookAt(Scene::Picnic);
    DragTo(carried, Scene::Picnic, At(bowl.carrier->transform()));
    const BasketPlace* place = nullptr;
    for (const auto& candidate : bowl.carrier->basketPlaces)
        if (candidate->currentObjectHeld() == &carried) place = candidate.Get();
    ASSERT_NE(place, nullptr);

    for (Food* food : {&held, &carried, &resting}) {
        SCOPED_TRACE(food->GetCraftID());
        Store().RemoveTool(food->thisCraft(), ToolName::Food);
        EXPECT_FALSE(food->IsBeingHolded());
        EXPECT_FALSE(food->IsBeingCarried());
        EXPECT_EQ(food->scriptDraggablesManager.Get(), nullptr);
        for (DraggablesManager* registry : engine().FindObjectsOfType<DraggablesManager>())
            for (DraggableObject* listed : registry->GetDraggables()) EXPECT_NE(listed, food);
    }
    EXPECT_EQ(granma.currentObjectBeingHeld.Get(), nullptr);
    EXPECT_FALSE(granma.isHoldingAnObject);
    EXPECT_EQ(place->currentObjectHeld(), nullptr);
    Step(2);
    EXPECT_TRUE(Store().allCraftedTools(ToolName::Food).empty());
    for (const engine::Log::Line& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;
}

// A craft sunk in the lake saves the surface it went in at; renumbered when an earlier craft
// leaves and loaded again, twice, it lies at the same depth, not lower each time.
TEST_F(CraftedSaveTest, ASunkCraftIsAtTheSameDepthAfterTwoRemoveAndReloadCycles) {
    MakeFood();
    MakeFood();
    Food& sinking = MakeFood();
    LookAt(Scene::Stage);
    const float lake = At(Part(Scene::Lake)).x;
    DragTo(sinking, Scene::Lake, {lake - 1, -3.4f});
    StepSeconds(2);
    ASSERT_TRUE(sinking.HasReachedBottom());
    ASSERT_EQ(sinking.GetSortingGroupLayerName(), "Lake");
    ASSERT_LT(At(sinking.transform()).y, -3.4f);
    ASSERT_EQ(sinking.transform().parent(), &Registry(Location::Lake).transform());
    // Within the lake's registry: the parts of the strip may stand elsewhere after a new start.
    const engine::Vector3 sunk = sinking.transform().localPosition();

    for (std::size_t number : {1u, 0u}) {
        SCOPED_TRACE(number);
        Store().RemoveTool(Store().allToolCraftsInfo(ToolName::Food).front(), ToolName::Food);
        Step(2);
        PauseAndRebootWorld();
        Step(2);
        CraftedObject* loaded = Placed(ToolName::Food, number);
        ASSERT_NE(loaded, nullptr);
        EXPECT_TRUE(loaded->IsObjectInWater());
        EXPECT_EQ(loaded->transform().parent(), &Registry(Location::Lake).transform());
        EXPECT_NEAR(loaded->transform().localPosition().x, sunk.x, 1e-4f);
        EXPECT_NEAR(loaded->transform().localPosition().y, sunk.y, 1e-4f);
        EXPECT_EQ(loaded->GetSortingGroupLayerName(), "Lake");
        EXPECT_EQ(loaded->thisSprite->color.a, 0.5f);
    }
}

TEST_F(CraftedSaveTest, ALampsBulbFollowsWhereItIsPut) {
    auto& lamp = Make<Lamp>(ToolName::Lamp, Record({"LampFootRound", "LampMiddleStraight", "LampTopCone"}));
    Step();
    ASSERT_NE(lamp.lampSwitch.Get(), nullptr);
    LightSwitch& light = *lamp.lampSwitch;
    EXPECT_EQ(light.currentLightBulb.Get(), light.lightBulbPlayground.Get());
    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::Campfire);
    const engine::Vector2 ground = At(Part(Scene::Campfire)) + engine::Vector2{3, -3.6f};
    DragOver(lamp, Scene::Campfire, ground);
    EXPECT_EQ(light.currentLayerName, Layer::Default);
    EXPECT_EQ(light.currentLightBulb.Get(), light.lightBulbDrag.Get());
    LetGo(ground);
    EXPECT_EQ(light.currentLayerName, Layer::Playground);
    const engine::Vector2 floor = At(Part(Scene::NerithHouse)) + engine::Vector2{1.5f, -1.6f};
    DragTo(lamp, Scene::NerithHouse, floor);
    ASSERT_TRUE(lamp.IsObjectInHouse());
    EXPECT_EQ(light.currentLayerName, Layer::HouseFront) << "whatever the floor's own layer";
    EXPECT_EQ(light.currentLightBulb.Get(), light.lightBulbHouse.Get());
    EXPECT_EQ(light.switchName, "LampLight0");
}

// Taken by a character, a mask squares its scale to its height; it still draws and takes a touch.
TEST_F(CraftedSaveTest, AMaskTakenByACharacterSquaresItsScaleAndStillShowsAndTakesTouches) {
    auto& mask = Make<Mask>(ToolName::Mask, Record({"MaskFaceOval"}));
    mask.transform().SetLocalScale({-1, 1.2f, 1});
    mask.PlaceSpeficObject();
    EXPECT_EQ(mask.transform().localScale(), (engine::Vector3{1.2f, 1.2f, 0}));
    LookAt(Scene::Campfire);
    Step();
    EXPECT_TRUE(mask.thisSprite->isVisible());
    const engine::Vector2 ground = At(Part(Scene::Campfire)) + engine::Vector2{-2, -3.6f};
    DragTo(mask, Scene::Campfire, ground);
    EXPECT_NEAR(LeftFoot(mask).x, ground.x, 0.05f) << "the finger took it";
}

// Dragged over one character and straight on to another, the bowl tells the first that it left.
TEST_F(CraftedSaveTest, ABowlDraggedFromOneCharacterStraightToAnotherTellsTheFirstItLeft) {
    Bowl& bowl = MakeBowl();
    Tuftkin& granma = Character("Granma");
    LookAt(Scene::Stage);
    DragOver(bowl, Scene::Stage, At(granma.bodyCollider->transform()));
    EXPECT_EQ(bowl.collidingCharacter.Get(), &granma);
    EXPECT_THAT(granma.currentObjectsInReach, ElementsAre(bowl.scriptObjectInteraction));
    // A second character stands where the bowl is now; her house is open, so she can be reached.
    OpenHouse(Scene::LumsaHouse);
    Tuftkin& lumsa = Character("Lumsa");
    lumsa.transform().SetPosition(granma.transform().position() + engine::Vector3{0.3f, 0, 0});
    granma.transform().SetPosition(granma.transform().position() + engine::Vector3{6, 0, 0});
    Step();
    bowl.WhileDragging();
    EXPECT_EQ(bowl.collidingCharacter.Get(), &lumsa);
    EXPECT_TRUE(granma.currentObjectsInReach.empty()) << "the first heard that it left";
    LetGo(At(lumsa.bodyCollider->transform()));
}

}  // namespace

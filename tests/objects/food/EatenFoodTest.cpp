// Food eaten in the game's own "World": a crafted food dragged from its spawn point to Granma's
// mouth on the Stage leaves the craft store for good, and the foods after it move down a number;
// on the body it is held, and handed back held at the next load; a pizza Nerith eats in her house
// is back on its place once the camera has left the house.
#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/food/Food.h"
#include "objects/food/FoodSpawnPoint.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "crafting/store/ToolCraftFile.h"
#include "platform/scene/Object.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using Pose = WorldManager::CharacterInteractionTypes;
using Scene = WorldManager::SceneNames;

class EatenFoodTest : public test::CraftedWorldFixture {
protected:
    std::string Clip(const Tuftkin& character) { return character.thisMeshRenderer->clipName(); }
    // Where the food's feet go for its middle to rest on the character's mouth.
    engine::Vector2 FeetAtMouth(const Food& food, const Tuftkin& character) {
        const engine::Vector2 mouth = At(character.mouthCollider->transform());
        return mouth + (LeftFoot(food) - At(food.transform()));
    }
    FoodSpawnPoint& PizzaPlace(int n) { return Get<FoodSpawnPoint>("NerithFoodPlace" + std::to_string(n)); }
    Food& MakeFood(const std::string& base) { return Make<Food>(ToolName::Food, Record({base})); }
    // Granma on the left seat of the Stage's bench.
    Tuftkin& SeatedGranma() {
        Tuftkin& granma = Character("Granma");
        LookAt(Scene::Stage);
        DragTo(granma, Scene::Stage, At(Get<TuftkinHotSpot>("LeftSeat").transform()));
        EXPECT_EQ(granma.characterInteraction, Pose::sit);
        return granma;
    }
    // The first sprite name of each food record in the food tool file on the device.
    std::vector<std::string> BasesOnDisk() {
        std::vector<std::string> bases;
        if (auto loaded = ToolCraftFile(ToolName::Food).Read(OnDisk()))
            for (const CraftInfoPtr& record : loaded->records) bases.push_back(record->partsSprites->front());
        return bases;
    }
};

TEST_F(EatenFoodTest, ACraftedFoodAtGranmasMouthIsEatenAndLeavesTheStoreForGood) {
    Food& food = Make<Food>(ToolName::Food, Record({"FoodBaseRound", "FoodTopTomato"}, {{0, 0}, {0.1f, 0.1f}}));
    ASSERT_EQ(At(food.transform()), At(Point("FoodSpawnerPoint0").transform()));
    EXPECT_TRUE(food.magicStarAnimator && food.magicStarAnimator->activeInHierarchy()) << "it comes with its star";

    Tuftkin& granma = Character("Granma");
    ASSERT_EQ(granma.characterInteraction, Pose::stand);
    LookAt(Scene::Stage);
    DragTo(food, Scene::Stage, FeetAtMouth(food, granma));

    EXPECT_EQ(Clip(granma), "stand_front_eat");
    EXPECT_FALSE(granma.isHoldingAnObject) << "eaten, not taken";
    EXPECT_EQ(Placed(ToolName::Food, 0), nullptr) << "gone from the store";
    EXPECT_TRUE(Point("FoodSpawnerPoint0").isEmpty());
    EXPECT_FALSE(granma.thisMeshRenderer->loop()) << "the eating clip plays once";

    PauseAndRebootWorld();
    EXPECT_EQ(Placed(ToolName::Food, 0), nullptr) << "not back in the next run";
}

TEST_F(EatenFoodTest, APizzaNerithEatsInHerHouseIsBackOnItsPlaceOnceTheCameraHasLeft) {
    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::NerithHouse);
    Tuftkin& nerith = Character("Nerith");
    DragTo(nerith, Scene::NerithHouse, At(Get<TuftkinHotSpot>("NerithChair").transform()));
    ASSERT_EQ(nerith.characterInteraction, Pose::sit);
    Food& pizza = *PizzaPlace(1).spawnedItem();
    const engine::Vector2 place = At(PizzaPlace(1).transform());

    DragTo(pizza, Scene::NerithHouse, FeetAtMouth(pizza, nerith));
    EXPECT_EQ(Clip(nerith), "sit_front_eat");
    EXPECT_FALSE(nerith.isHoldingAnObject);
    EXPECT_TRUE(PizzaPlace(1).isEmpty());
    Step(3);
    EXPECT_TRUE(PizzaPlace(1).isEmpty()) << "not refilled while the house is seen";

    LookAt(Scene::Stage);
    Step(2);
    ASSERT_FALSE(PizzaPlace(1).isEmpty());
    EXPECT_EQ(At(PizzaPlace(1).spawnedItem()->transform()), place);
    EXPECT_FALSE(PizzaPlace(0).isEmpty()) << "the others were never taken";
}

TEST_F(EatenFoodTest, AtASeatedCharactersMouthTheMiddleFoodIsEatenAndTheFoodsAfterItMoveDown) {
    MakeFood("FoodBaseRound");
    Food& middle = MakeFood("FoodBaseBread");
    Food& last = MakeFood("FoodBaseCake");
    const engine::Vector2 lastPlace = At(last.transform());
    Tuftkin& granma = SeatedGranma();

    DragTo(middle, Scene::Stage, FeetAtMouth(middle, granma));
    EXPECT_EQ(Clip(granma), "sit_front_eat");
    EXPECT_FALSE(granma.isHoldingAnObject);
    ASSERT_EQ(Store().allToolCraftsInfo(ToolName::Food).size(), 2u);
    EXPECT_EQ(Placed(ToolName::Food, 1), &last);
    EXPECT_EQ(last.GetCraftID(), 1);
    EXPECT_EQ(last.name(), "CraftedFood");
    Pause();
    EXPECT_THAT(BasesOnDisk(), ::testing::ElementsAre("FoodBaseRound", "FoodBaseCake"));
    EXPECT_TRUE(OnDisk().KeyExists("CraftedFood1_position", "CraftedFood", engine::SaveSettings::Device()));
    EXPECT_FALSE(OnDisk().KeyExists("CraftedFood2_position", "CraftedFood", engine::SaveSettings::Device()))
        << "nothing is left under the number the last food had";

    PauseAndRebootWorld();
    ASSERT_NE(Placed(ToolName::Food, 1), nullptr);
    EXPECT_EQ(At(Placed(ToolName::Food, 1)->transform()), lastPlace) << "the last food at its own place";
    EXPECT_EQ(Placed(ToolName::Food, 2), nullptr);
}

// Dropped on the body of a seated character, away from the mouth, food is held; saved so, it is
// handed back into the same hands at the next load, never eaten there.
TEST_F(EatenFoodTest, OnASeatedCharactersBodyFoodIsHeldAndIsHandedBackHeldAtTheNextLoad) {
    Food& food = MakeFood("FoodBaseRound");
    Tuftkin& granma = SeatedGranma();
    // On the top of her body, clear of her mouth, which is low while she sits.
    DragTo(food, Scene::Stage, At(granma.bodyCollider->transform()) + engine::Vector2{0, 0.2f});
    ASSERT_TRUE(food.IsBeingHolded());
    EXPECT_EQ(granma.currentObjectBeingHeld.Get(), &food);
    EXPECT_EQ(Clip(granma), "sit_front_object");

    PauseAndRebootWorld();
    Step(3);
    auto* loaded = dynamic_cast<Food*>(Placed(ToolName::Food, 0));
    ASSERT_NE(loaded, nullptr) << "not eaten at the load";
    Tuftkin& again = Character("Granma");
    EXPECT_TRUE(loaded->IsBeingHolded());
    EXPECT_EQ(again.currentObjectBeingHeld.Get(), loaded);
    EXPECT_EQ(again.characterInteraction, Pose::sit);
    EXPECT_TRUE(loaded->thisCollider->IsTouching(*again.mouthCollider)) << "in her hands it lies at her mouth";
    EXPECT_EQ(Store().allToolCraftsInfo(ToolName::Food).size(), 1u);
}

// Dropped on Granma's lower body where another character's mouth reaches, food is held by
// Granma: only the mouth of the character it was dropped on eats.
TEST_F(EatenFoodTest, FoodOnOneCharacterIsNotEatenAtAnotherCharactersMouthThere) {
    Food& food = MakeFood("FoodBaseRound");
    Tuftkin& granma = Character("Granma");
    LookAt(Scene::Stage);
    const engine::Vector2 feet = At(granma.transform()) + engine::Vector2{0, -1.15f};
    DragOver(food, Scene::Stage, feet);
    ASSERT_EQ(food.collidingCharacter.Get(), &granma);
    // Of Granpa only his mouth, right where the food lies.
    Tuftkin& granpa = Character("Granpa");
    granpa.bodyCollider->SetEnabled(false);
    const engine::Vector2 mouthToFood = At(food.transform()) - At(granpa.mouthCollider->transform());
    granpa.transform().SetPosition(granpa.transform().position() + engine::Vector3{mouthToFood.x, mouthToFood.y, 0});
    ASSERT_TRUE(food.thisCollider->IsTouching(*granpa.mouthCollider));

    LetGo(feet);
    EXPECT_TRUE(food.IsBeingHolded());
    EXPECT_EQ(granma.currentObjectBeingHeld.Get(), &food);
    EXPECT_EQ(Store().allToolCraftsInfo(ToolName::Food).size(), 1u) << "not eaten";
}

}  // namespace

// Food eaten in the game's own "World": a crafted food dragged from its spawn point to Granma's
// mouth on the Stage leaves the craft store for good; a pizza Nerith eats in her house is back on
// its place once the camera has left the house.
#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/food/Food.h"
#include "objects/food/FoodSpawnPoint.h"
#include "platform/anim/SkeletonPlayer.h"
#include "platform/physics/CircleCollider2D.h"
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

}  // namespace

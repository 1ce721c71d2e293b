#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/save/ObjectPooler.h"
#include "core/world/DraggablesManager.h"
#include "objects/food/Food.h"
#include "objects/food/FoodSpawnPoint.h"
#include "objects/food/FoodSpawner.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/scene/Object.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using Location = WorldManager::Locations;
using Scene = WorldManager::SceneNames;

class HouseFoodTest : public test::CraftedWorldFixture {
protected:
    FoodSpawnPoint& Place(int n) { return Get<FoodSpawnPoint>("NerithFoodPlace" + std::to_string(n)); }
    Food& Pizza(int n) { return *Place(n).spawnedItem(); }
    bool FlagOnDisk(int n) {
        const std::string place = "NerithFoodPlace" + std::to_string(n);
        return OnDisk().Read("pizzas" + place + "isRemoved", place, false, engine::SaveSettings::Device());
    }
};

TEST_F(HouseFoodTest, AFirstStartPutsANewFoodOnEveryPlaceInTheHousesRegistry) {
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        Food& pizza = Pizza(n);
        EXPECT_EQ(pizza.name(), "pizzasNerithFoodPlace" + std::to_string(n));
        EXPECT_EQ(At(pizza.transform()), At(Place(n).transform()));
        EXPECT_EQ(pizza.scriptDraggablesManager.Get(), &Registry(Location::NerithHouse));
        EXPECT_FALSE(pizza.isSpawningFromTool);
        EXPECT_FALSE(Place(n).isEmpty());
    }
    Pause();
    EXPECT_TRUE(KeysOnDisk("pizzasNerithFoodPlace0").empty()) << "nothing is cached until something changes";
}

// Eaten while the house is on the screen, the place waits; once the camera has left the house
// every empty place is refilled, in order, and its flag reads false again.
TEST_F(HouseFoodTest, EatenFoodIsRefilledOnceTheHouseIsOffTheScreen) {
    LookAt(Scene::NerithHouse);
    Step();
    Food& first = Pizza(0);
    first.ReturnToStartPosition();
    Pizza(2).ReturnToStartPosition();
    Step(3);
    EXPECT_TRUE(Place(0).isEmpty());
    EXPECT_TRUE(Place(2).isEmpty());
    EXPECT_TRUE(Get<FoodSpawner>("NerithFoodSpawner").hasFreePoints);
    Pause();
    EXPECT_TRUE(FlagOnDisk(0));

    LookAt(Scene::Stage);
    Step(2);
    EXPECT_TRUE(engine::Log::Contains("House is not visible, spawn food in Neriths house"));
    EXPECT_FALSE(Place(0).isEmpty());
    EXPECT_FALSE(Place(2).isEmpty());
    EXPECT_EQ(Pizza(0).GetSortingLayerName(), "HouseMiddle");
    EXPECT_EQ(Pizza(0).scriptDraggablesManager.Get(), &Registry(Location::NerithHouse));
    Pause();
    EXPECT_FALSE(FlagOnDisk(0));
    EXPECT_FALSE(KeysOnDisk("pizzasNerithFoodPlace0").empty()) << "the refilled food cached its place";
}

// Eaten, and the world left before a refill: the next load puts a new food on the place, forgets
// where the eaten one was, and keeps the new one's later moves.
TEST_F(HouseFoodTest, FoodEatenBeforeLeavingIsNewOnItsPlaceAtTheNextLoadAndItsLaterMovesAreKept) {
    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::NerithHouse);
    const engine::Vector2 floor = At(Part(Scene::NerithHouse)) + engine::Vector2{1.4f, -1.6f};
    DragTo(Pizza(1), Scene::NerithHouse, floor);
    Pause();
    ASSERT_FALSE(KeysOnDisk("pizzasNerithFoodPlace1").empty());
    Pizza(1).ReturnToStartPosition();
    Step(2);
    PauseAndRebootWorld();

    EXPECT_EQ(At(Pizza(1).transform()), At(Place(1).transform())) << "new on its place, not where it was eaten";
    Pause();
    EXPECT_FALSE(FlagOnDisk(1)) << "the place is filled again";
    EXPECT_TRUE(KeysOnDisk("pizzasNerithFoodPlace1").empty()) << "the eaten food's keys are gone";

    LookAt(Scene::NerithHouse);
    DragTo(Pizza(1), Scene::NerithHouse, floor);
    PauseAndRebootWorld();
    EXPECT_NEAR(LeftFoot(Pizza(1)).x, floor.x, 0.05f) << "its later move is kept";
    EXPECT_EQ(Pizza(1).scriptDraggablesManager.Get(), &Registry(Location::NerithHouse));
}

// The house's food is put down once the world has assembled, so a pizza saved in Nerith's hands
// finds her at the next load and is in her hands again, not on its place.
TEST_F(HouseFoodTest, APizzaHeldByNerithIsInHerHandsAgainAfterAReload) {
    OpenHouse(Scene::NerithHouse);
    LookAt(Scene::NerithHouse);
    Tuftkin& nerith = Get<Tuftkin>("TuftkinNerith");
    DragTo(nerith, Scene::NerithHouse, At(Get<TuftkinHotSpot>("NerithChair").transform()));
    // On the top of her body, clear of her mouth.
    DragTo(Pizza(1), Scene::NerithHouse, At(nerith.bodyCollider->transform()) + engine::Vector2{0, 0.2f});
    ASSERT_TRUE(Pizza(1).IsBeingHolded());

    PauseAndRebootWorld();
    Step(3);
    Tuftkin& again = Get<Tuftkin>("TuftkinNerith");
    EXPECT_TRUE(Pizza(1).IsBeingHolded());
    EXPECT_EQ(again.currentObjectBeingHeld.Get(), &Pizza(1));
    EXPECT_FALSE(Place(1).isEmpty());
    EXPECT_FALSE(engine::Log::Contains("Cant place object on Tufftkin"));
}

// A refill whose pool has nothing to give leaves the place empty and still waiting, so a later
// refill fills it once the pool has a copy again.
TEST_F(HouseFoodTest, APlaceWhosePoolGivesNoneStaysEmptyAndWaitsForTheNextRefill) {
    LookAt(Scene::NerithHouse);
    Pizza(1).ReturnToStartPosition();
    Step(2);
    // The eaten pizza's copy, back in its pool, is taken by someone else.
    engine::Object* elsewhere = ObjectPooler::Instance()->GetPooledObject("pizzas");
    ASSERT_NE(elsewhere, nullptr);
    elsewhere->SetActive(true);

    LookAt(Scene::Stage);
    Step(2);
    EXPECT_TRUE(engine::Log::Contains("Object cant grow, and not available in pool pizzas"));
    EXPECT_TRUE(Place(1).isEmpty());
    EXPECT_EQ(Place(1).spawnedItem(), nullptr);
    EXPECT_TRUE(Get<FoodSpawner>("NerithFoodSpawner").hasFreePoints);
    EXPECT_FALSE(Place(0).isEmpty());

    elsewhere->SetActive(false);
    ObjectPooler::Instance()->ReturnToPool(elsewhere, 0);
    Step(3);
    EXPECT_FALSE(Place(1).isEmpty());
    EXPECT_EQ(At(Pizza(1).transform()), At(Place(1).transform()));
    EXPECT_FALSE(Get<FoodSpawner>("NerithFoodSpawner").hasFreePoints);
}

// A finger on the middle of any house food takes that food: no prop or character, which a press
// reaching both would prefer as the lower, stands under it.
TEST_F(HouseFoodTest, AFingerOnTheMiddleOfEachHouseFoodTakesIt) {
    const std::vector<std::pair<Scene, std::string>> places{
        {Scene::NerithHouse, "NerithFoodPlace0"}, {Scene::NerithHouse, "NerithFoodPlace1"},
        {Scene::NerithHouse, "NerithFoodPlace2"}, {Scene::LumsaHouse, "LumsaFoodPlace0"},
        {Scene::LumsaHouse, "LumsaFoodPlace1"},   {Scene::DolvikHouse, "DolvikFoodPlace0"},
        {Scene::DolvikHouse, "DolvikFoodPlace1"}};
    for (const auto& [house, name] : places) {
        SCOPED_TRACE(name);
        OpenHouse(house);
        LookAt(house);
        Food& food = *Get<FoodSpawnPoint>(name).spawnedItem();
        // Straight up, so it falls back on its own place.
        const engine::Vector2 lifted = LeftFoot(food) + engine::Vector2{0, 0.9f};
        DragOver(food, house, lifted);
        EXPECT_NEAR(LeftFoot(food).x, lifted.x, 0.05f);
        EXPECT_NEAR(LeftFoot(food).y, lifted.y, 0.05f);
        LetGo(lifted);
        Step(30);
    }
}

}  // namespace

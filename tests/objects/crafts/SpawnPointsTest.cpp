#include <gmock/gmock.h>

#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "tests/objects/crafts/CraftedWorldFixture.h"

namespace {

using Location = WorldManager::Locations;
using Scene = WorldManager::SceneNames;

class SpawnPointsTest : public test::CraftedWorldFixture {
protected:
    CraftSpawnPoint& FoodPoint(int n) { return Point("FoodSpawnerPoint" + std::to_string(n)); }
    CraftedObject& Food() { return Make(ToolName::Food, Record({"FoodBaseRound"})); }
    static bool StarShows(const CraftedObject& craft) {
        return craft.magicStarAnimator && craft.magicStarAnimator->activeInHierarchy();
    }
    // Somewhere on the Stage's ground, away from the points and below Granma, who would eat food
    // brought to her mouth.
    engine::Vector2 OpenGround(float dx) { return At(Part(Scene::Stage)) + engine::Vector2{dx, -4.3f}; }
    // The object file of an earlier run: food n rests at place n under the Stage's playground registry.
    void WriteFoodPlaces(const std::vector<engine::Vector2>& localPlaces) {
        engine::SaveStore saves = OnDisk();
        const auto cache = engine::SaveSettings::Cache();
        for (std::size_t number = 0; number < localPlaces.size(); ++number) {
            const std::string prefix = "CraftedFood" + std::to_string(number);
            const engine::Vector2 place = localPlaces[number];
            saves.Write(prefix + "_position", engine::Vector3{place.x, place.y, 0}, "CraftedFood", cache);
            saves.Write(prefix + "_locationID", std::string("StagePlayground"), "CraftedFood", cache);
            saves.Write(prefix + "_sortingLayer", std::string("Playground"), "CraftedFood", cache);
        }
        saves.Store("CraftedFood");
    }
};

TEST_F(SpawnPointsTest, NewCraftsTakeTheFirstFreePointsUntilTheirOwnFirstDragFreesThem) {
    CraftedObject& first = Food();
    CraftedObject& second = Food();
    EXPECT_EQ(At(first.transform()), At(FoodPoint(0).transform()));
    EXPECT_EQ(At(second.transform()), At(FoodPoint(1).transform()));
    EXPECT_EQ(first.scriptDraggablesManager.Get(), &Registry(Location::StagePlayground));
    EXPECT_EQ(first.transform().parent(), &Registry(Location::StagePlayground).transform());
    EXPECT_TRUE(StarShows(first));
    EXPECT_EQ(FoodPoint(0).spawnedItem(), &first);
    EXPECT_TRUE(FoodPoint(2).isEmpty());

    LookAt(Scene::Stage);
    DragTo(Get<MovableObject>("StageBall"), Scene::Stage, OpenGround(1.5f));
    EXPECT_FALSE(FoodPoint(0).isEmpty()) << "another object's drag frees nothing";
    DragTo(first, Scene::Stage, OpenGround(-1));
    EXPECT_TRUE(FoodPoint(0).isEmpty());
    EXPECT_EQ(first.parentSpawnPoint.Get(), nullptr);

    CraftedObject& third = Food();
    EXPECT_EQ(At(third.transform()), At(FoodPoint(0).transform()));
    EXPECT_FALSE(FoodPoint(1).isEmpty());
}

// Through the real files: the point under a loaded craft is taken again, and its craft knows it,
// so the craft's first drag frees it; a craft 0.01 beside a point takes none.
TEST_F(SpawnPointsTest, ACraftSavedExactlyOnAPointTakesItAgainAndItsFirstDragFreesIt) {
    const engine::Transform& registry = Registry(Location::StagePlayground).transform();
    const engine::Vector2 onTwo = At(FoodPoint(2).transform()) - At(registry);
    WriteToolFile(ToolName::Food, {Record({"FoodBaseRound"}), Record({"FoodBaseCake"})});
    WriteFoodPlaces({onTwo, At(FoodPoint(3).transform()) - At(registry) + engine::Vector2{0.01f, 0}});
    PauseAndRebootWorld();

    CraftedObject& onPoint = *Placed(ToolName::Food, 0);
    EXPECT_EQ(At(onPoint.transform()), At(FoodPoint(2).transform()));
    EXPECT_FALSE(FoodPoint(2).isEmpty());
    EXPECT_TRUE(FoodPoint(3).isEmpty()) << "0.01 beside is not on it";
    EXPECT_FALSE(StarShows(onPoint)) << "a loaded craft shows no star";
    EXPECT_EQ(onPoint.parentSpawnPoint.Get(), &FoodPoint(2));

    CraftedObject& made = Food();
    EXPECT_EQ(At(made.transform()), At(FoodPoint(0).transform()));
    LookAt(Scene::Stage);
    DragTo(onPoint, Scene::Stage, OpenGround(0));
    EXPECT_TRUE(FoodPoint(2).isEmpty()) << "its first drag frees the point it was loaded on";
    EXPECT_FALSE(engine::Log::Contains("Did not managed to remove craft"));
}

TEST_F(SpawnPointsTest, AfterAReloadWithEveryLoadedCraftDraggedAwayANewCraftFindsAPoint) {
    for (int n = 0; n < 5; ++n) Food();
    PauseAndRebootWorld();
    for (int n = 0; n < 5; ++n) EXPECT_FALSE(FoodPoint(n).isEmpty());
    LookAt(Scene::Stage);
    for (std::size_t n = 0; n < 5; ++n) DragTo(*Placed(ToolName::Food, n), Scene::Stage, OpenGround(-2.0f + n));
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(FoodPoint(n).isEmpty());
    EXPECT_EQ(At(Food().transform()), At(FoodPoint(0).transform()));
}

// With every point taken a new craft still stands in the world, never at its pool's holder.
TEST_F(SpawnPointsTest, WithNoFreePointANewCraftStandsAtItsSpawnerInItsRegistryWithAWarning) {
    for (int n = 0; n < 5; ++n) Food();
    CraftedObject& sixth = Food();
    const ToolCraftSpawner& spawner = Get<ToolCraftSpawner>("FoodSpawner");
    EXPECT_EQ(At(sixth.transform()), At(spawner.transform()));
    EXPECT_EQ(sixth.transform().parent(), &Registry(Location::StagePlayground).transform());
    EXPECT_EQ(Registry(Location::StagePlayground).GetDraggables().back(), &sixth);
    EXPECT_TRUE(engine::Log::Contains("Every spawn point of Food is taken; the new craft stands at its spawner"));
    EXPECT_TRUE(Store().allToolCraftsInfo(ToolName::Food).back()->isSpawned);

    PauseAndRebootWorld();
    EXPECT_EQ(At(Placed(ToolName::Food, 5)->transform()), At(Get<ToolCraftSpawner>("FoodSpawner").transform()));
}

// A record whose object left no place in the object file (a run that ended before the flush)
// stands at a point as a new craft would.
TEST_F(SpawnPointsTest, ALoadedCraftWithoutASavedPlaceIsPlacedAsANewOne) {
    WriteToolFile(ToolName::Lamp, {Record({"LampFootRound", "LampMiddleBeads", "LampTopDome"})});
    PauseAndRebootWorld();
    CraftedObject& lamp = *Placed(ToolName::Lamp, 0);
    EXPECT_EQ(At(lamp.transform()), At(Point("LampSpawnerPoint0").transform()));
    EXPECT_EQ(lamp.scriptDraggablesManager.Get(), &Registry(Location::Campfire));
    EXPECT_EQ(Point("LampSpawnerPoint0").spawnedItem(), &lamp);
}

}  // namespace

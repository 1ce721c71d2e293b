/*
 * Tests what the world keeps track of: hot spots for tuftkins, baskets by name and the buttons of
 * its canvas. Each test loads the small world, adds the objects it needs through Make or looks up
 * those in the scene, and then asks the world about them.
 */
#include <gmock/gmock.h>

#include "core/objects/Basket.h"
#include "core/objects/TuftkinHotSpot.h"
#include "platform/app/Engine.h"
#include "platform/ui/Button.h"
#include "tests/core/world/WorldFixture.h"
#include "tests/support/TestDraggables.h"

namespace {

class WorldRegistryTest : public test::WorldFixture {
protected:
    // Places the object before adding the component, so the component finds its position already
    // set when it is created. The object owns the component, and the returned reference lasts only
    // as long as the object does.
    template <class T>
    T& Make(const std::string& name, engine::Vector3 position = {}, engine::Transform* parent = nullptr) {
        engine::Object* made = engine().CreateObject(name, parent);
        made->transform().SetPosition(position);
        return *made->AddComponent<T>();
    }
};

struct ClosestCase {
    const char* description;
    engine::Vector3 from;
    const char* expected;
};

class ClosestHotSpotTest : public WorldRegistryTest, public ::testing::WithParamInterface<ClosestCase> {};

// Left and Right are both 2 from the origin; Far is straight above, its depth ignored.
TEST_P(ClosestHotSpotTest, NearestInThePlaneWinsAndTheFirstRegisteredOnATie) {
    WorldManager& world = LoadWorld();
    world.AddTuftkinHotSpot(&Make<TuftkinHotSpot>("Left", {-2, 0, 0}));
    world.AddTuftkinHotSpot(&Make<TuftkinHotSpot>("Right", {2, 0, 0}));
    world.AddTuftkinHotSpot(&Make<TuftkinHotSpot>("Above", {0, 5, 100}));
    // The world needs only a transform to measure from. The Basket is there because Make has to
    // add some component.
    engine::Transform& tuftkin = Make<Basket>("Walker", GetParam().from).transform();
    TuftkinHotSpot* closest = world.GetClosestTuftkinHotSpot(tuftkin);
    ASSERT_NE(closest, nullptr);
    EXPECT_EQ(closest->name(), GetParam().expected);
}

// From the origin, Left and Right are both 2 away and Above is 5, so Left wins as the first
// registered. From (1.5, 0), Right is 0.5 away and Left 3.5. From (0, 4), Above is 1 away and the
// others about 4.5; if depth counted, Above would be 100 away and lose.
INSTANTIATE_TEST_SUITE_P(Positions, ClosestHotSpotTest,
                         ::testing::Values(ClosestCase{"tie", {0, 0, 0}, "Left"},
                                           ClosestCase{"right", {1.5f, 0, -50}, "Right"},
                                           ClosestCase{"depthIgnored", {0, 4, 0}, "Above"}));

// An empty registry must give null, so callers have to check the result before using it.
TEST_F(WorldRegistryTest, NoHotSpotsGivesNone) {
    WorldManager& world = LoadWorld();
    EXPECT_EQ(world.GetClosestTuftkinHotSpot(Make<Basket>("Walker").transform()), nullptr);
}

// A basket may sit on a child or on the bowl itself, and it is found under the name of the object
// that carries it: "BowlABasket" for the child, "BowlC" for the bowl. "BowlB" has none and must
// not stop the bowl after it from being added.
TEST_F(WorldRegistryTest, CraftedBowlsWithoutABasketAreSkipped) {
    WorldManager& world = LoadWorld();
    test::TestMovable& withChild = Make<test::TestMovable>("BowlA");
    Make<Basket>("BowlABasket", {}, &withChild.transform());
    test::TestMovable& without = Make<test::TestMovable>("BowlB");
    test::TestMovable& withOwn = Make<test::TestMovable>("BowlC");
    withOwn.object().AddComponent<Basket>();

    world.AddCraftedBaskets({&withChild, &without, &withOwn});
    EXPECT_NE(world.GetBasket("BowlABasket"), nullptr);
    EXPECT_NE(world.GetBasket("BowlC"), nullptr);
    EXPECT_EQ(world.GetBasket("BowlB"), nullptr);
}

TEST_F(WorldRegistryTest, ButtonsCollectedWhenEnabledAreToggled) {
    WorldManager& world = LoadWorld();
    engine::Scene* scene = engine().scenes().GetSceneByName("World");
    engine::Button* home = scene->FindObject("HomeButton")->GetComponent<engine::Button>();
    // The lookup finds inactive objects too, which is how the test reaches a button that the world
    // did not collect.
    engine::Button* hidden = scene->FindObject("HiddenButton")->GetComponent<engine::Button>();
    world.ToggleButtonsActive(false);
    EXPECT_FALSE(home->interactable);
    // "HiddenButton" was inactive when the buttons were collected, so switching them off passes it
    // by and it keeps its state.
    EXPECT_TRUE(hidden->interactable);
    world.ToggleButtonsActive(true);
    EXPECT_TRUE(home->interactable);
}

}  // namespace

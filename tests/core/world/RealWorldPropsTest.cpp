// The world's own props on the real parts: the lake takes a sinking and a floating toy, the carry
// basket carries a toy along, a house chair seats a character, and after a pause and a new start
// every prop is where it was left.
#include <cmath>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/objects/BasketPlace.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DraggablesManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Template.h"
#include "platform/tween/Tweener.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Scene = WorldManager::SceneNames;
using Location = WorldManager::Locations;

// A character as a test makes one: its body on "Holder" tagged "Tuftkin", its feet and a hand.
constexpr const char* kCharacter = R"({"objects": [
  {"name": "Visitor", "layer": "Holder", "tag": "Tuftkin", "components": [
     {"type": "BoxCollider2D", "size": [1, 2]},
     {"type": "Tuftkin", "standingPoints": ["Visitor/Feet"], "objectHolder": "Visitor/Hand"}],
   "children": [{"name": "Feet", "position": [0, -1]}, {"name": "Hand", "position": [0, 0.3]}]}
]})";

// The helpers look props up by name on each call, so a test can ask for them again after the world
// has been reloaded.
class RealWorldPropsTest : public test::RealWorldFixture {
protected:
    MovableObject& Prop(const std::string& name) { return Get<MovableObject>(name); }
    // Lake targets are written as offsets from this x, while stage targets are plain world x
    // values.
    float PartX(Scene part) { return Part(part).position().x; }
    engine::Vector2 At(const engine::Component& component) { return component.transform().position().XY(); }

    // Every prop of the world: where it is and under what.
    std::map<std::string, std::pair<engine::Vector2, std::string>> Places() {
        // Keyed by name, so two props sharing a name would leave a single entry. A prop without a
        // parent gets an empty path, which lets a lost parent show up as a difference.
        std::map<std::string, std::pair<engine::Vector2, std::string>> places;
        for (MovableObject* prop : engine().FindObjectsOfType<MovableObject>()) {
            const engine::Transform* parent = prop->transform().parent();
            places[prop->name()] = {At(*prop), parent ? parent->object().Path() : std::string()};
        }
        return places;
    }

    // Both callers turn the view to the stage first. The place's position is read at the time of
    // the call, so this has to run before the basket is dragged elsewhere.
    void DropBallIntoTheCarryBasket() {
        const engine::Vector2 place = At(Get<BasketPlace>("Place1"));
        DragTo(Prop("StageBall"), Scene::Stage, place);
    }
};

TEST_F(RealWorldPropsTest, TheLakeSinksAToyAndDrawsItOnTheLakeWhileAFloatingOneRocks) {
    LoadWorld();
    LookAt(Scene::Lake);
    MovableObject& car = Prop("LakeCar");
    MovableObject& duck = Prop("LakeDuck");
    const float lake = PartX(Scene::Lake);

    // Both toys are let go at the same height, three units apart, so what differs afterwards comes
    // from the toys and not from the drop.
    DragTo(car, Scene::Lake, {lake - 1, -3.4f});
    DragTo(duck, Scene::Lake, {lake + 2, -3.4f});
    StepSeconds(2);

    EXPECT_TRUE(car.IsObjectInWater());
    EXPECT_TRUE(car.HasReachedBottom());
    // The car is measured at its standing point, not its centre: that point rests at -3.8, which
    // is 0.4 below the height of the drop.
    EXPECT_NEAR(car.standingPoints.front()->position().y, -3.8f, 1e-4f);
    EXPECT_EQ(car.GetSortingLayerName(), "Lake");
    // One half has an exact float value, so plain equality is enough here.
    EXPECT_EQ(car.thisSprite->color.a, 0.5f);
    EXPECT_EQ(car.transform().parent(), &Registry(Location::Lake).transform());

    EXPECT_TRUE(duck.IsObjectInWater());
    EXPECT_EQ(duck.GetSortingLayerName(), "Playground");
    // The duck's own position settles at -3.02, 0.38 above the drop point, while the car went
    // down.
    EXPECT_NEAR(duck.transform().position().y, -3.4f + 0.38f, 1e-4f) << "it stays at the surface";
    // The sign depends on which way the duck leans at this moment, so only the size of the angle
    // is checked: above 0.1 it has left its rest, and 2 is the widest swing, with a little room
    // for rounding.
    const float swing = duck.transform().localRotation();
    EXPECT_GT(std::abs(swing), 0.1f);
    EXPECT_LE(std::abs(swing), 2.0001f);
    EXPECT_EQ(engine::Log::Count("Sound event not found"), 0);
}

TEST_F(RealWorldPropsTest, AToyInTheCarryBasketTravelsWithIt) {
    LoadWorld();
    LookAt(Scene::Stage);
    MovableObject& ball = Prop("StageBall");
    const Basket& basket = Get<Basket>("CarryBasket");
    DropBallIntoTheCarryBasket();
    // Both are asserted, since the checks after the basket's drag mean nothing unless the ball is
    // in the basket to begin with.
    ASSERT_TRUE(ball.IsBeingCarried());
    ASSERT_EQ(basket.basketPlaces[0]->currentObjectHeld(), &ball) << "the first place takes it";

    DragTo(Prop("CarryBasket"), Scene::Stage, {-1.5f, -4.6f});
    StepSeconds(1);

    EXPECT_TRUE(Prop("CarryBasket").IsStandingOnGround());
    // The x of the drop is kept by the basket's standing point; its y is left to the landing and
    // is not compared.
    EXPECT_NEAR(Prop("CarryBasket").standingPoints.front()->position().x, -1.5f, 1e-4f);
    EXPECT_TRUE(ball.IsBeingCarried());
    // The ball hangs under the place itself, and that is how it moves along when only the basket
    // is dragged.
    EXPECT_EQ(ball.transform().parent(), &basket.basketPlaces[0]->transform());
    EXPECT_NEAR(At(ball).x, At(*basket.basketPlaces[0]).x, 1e-4f);
    EXPECT_TRUE(ball.transform().IsChildOf(&Part(Scene::Stage))) << "in no other part";
}

TEST_F(RealWorldPropsTest, AHouseChairTakesAndFreesACharacter) {
    LoadWorld();
    // The text has to be registered under this name before FromFile asks for the same name.
    engine().scenes().RegisterTemplateText("Visitor", kCharacter);
    engine::Object* made = engine::Template::FromFile("Visitor").Instantiate(nullptr);
    // The next line dereferences the object, so a failed instantiation must end the test here.
    ASSERT_NE(made, nullptr);
    Tuftkin& visitor = *made->GetComponent<Tuftkin>();
    TuftkinHotSpot& chair = Get<TuftkinHotSpot>("DolvikChair");

    ASSERT_TRUE(chair.PlaceTuftkin(visitor));
    EXPECT_EQ(chair.occupiedBy.Get(), &visitor);
    // A seated character becomes a child of the house's registry, not of the chair.
    EXPECT_EQ(visitor.transform().parent(), &Registry(Location::DolvikHouse).transform());
    // Even the character already sitting there is refused: an occupied chair takes nobody until it
    // is freed.
    EXPECT_FALSE(chair.PlaceTuftkin(visitor)) << "taken";

    EXPECT_TRUE(chair.RemoveTuftkin(visitor));
    EXPECT_FALSE(chair.isBeingOccupied);
    EXPECT_TRUE(chair.PlaceTuftkin(visitor)) << "free again";
}

TEST_F(RealWorldPropsTest, AfterAPauseAndANewStartEveryPropIsWhereItWasLeft) {
    LoadWorld();
    const float lake = PartX(Scene::Lake);
    LookAt(Scene::Stage);
    // The ball goes in before the basket moves, so the saved state includes a prop carried by a
    // prop that was itself moved.
    DropBallIntoTheCarryBasket();
    DragTo(Prop("CarryBasket"), Scene::Stage, {-1.5f, -4.6f});
    DragTo(Prop("StageBear"), Scene::Stage, {5, -3.5f});
    LookAt(Scene::Lake);
    DragTo(Prop("LakeCar"), Scene::Lake, {lake - 1, -3.4f});
    DragTo(Prop("LakeDuck"), Scene::Lake, {lake + 2, -3.4f});
    // Gives the car time to reach the bottom and the duck to settle, so that the snapshot holds
    // places at rest.
    StepSeconds(2);
    const auto before = Places();
    // At least 16 props are required, or an almost empty world would pass the comparison below.
    ASSERT_GT(before.size(), 15u) << "the props of the stage, the houses and the lake";

    PauseAndReloadWorld();
    // Prop references taken before the reload are not used past it; everything below is looked up
    // anew.
    Step(2);

    const auto after = Places();
    // Equal sizes, together with every earlier name being found below, mean that no prop was lost,
    // added or renamed. The lookup by at() throws if a name is missing.
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, place] : before) {
        SCOPED_TRACE(name);
        const auto& [at, parent] = after.at(name);
        // The duck can be compared like the rest although it rocks, because rocking turns it and
        // leaves its position alone.
        EXPECT_NEAR(at.x, place.first.x, 1e-3f);
        EXPECT_NEAR(at.y, place.first.y, 1e-3f);
        EXPECT_EQ(parent, place.second);
    }
    EXPECT_TRUE(Prop("StageBall").IsBeingCarried());
    EXPECT_EQ(Prop("LakeCar").GetSortingLayerName(), "Lake");
    // The number of tweens stopped tells how many were running: exactly one, so the rocking was
    // neither lost nor started twice. This also ends the rocking, which is why it comes after the
    // comparison of places.
    EXPECT_EQ(engine::Tweener::Current().KillTweensOf(&Prop("LakeDuck").transform(), engine::TweenStop::Stop), 1)
        << "the duck rocks again";
    // An error in the log fails the test even when every prop stands in the right place.
    for (const engine::Log::Line& line : engine::Log::Lines())
        EXPECT_NE(line.level, engine::Log::Level::Error) << line.text;
}

}  // namespace

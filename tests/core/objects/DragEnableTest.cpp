/*
 * Checks what happens to a draggable object when it is switched on: it looks for a registry among
 * its parents, works out whether it is in a house, resets its state and answers world loads from
 * then on. LoadThree sets up the starting positions. The tests then change an object's parent or
 * fields and call Reenable afterwards, because the results are worked out at that moment.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "core/world/DraggablesManager.h"
#include "core/world/WorldManager.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;

class DragEnableTest : public test::DragFixture {
protected:
    // "Cup" on the ground; "Teapot" and the inactive "Late" in the playground's registry.
    void LoadThree() {
        LoadDrag(Draggable({.name = "Cup", .y = -2.5f}),
                 Draggable({.name = "Teapot", .x = -2, .y = -2.5f}) + "," +
                     Draggable({.name = "Late", .x = -3, .y = -2.5f, .active = false}));
    }
    // Inactive, it is found through its parent only.
    test::TestMovable& Late() { return *Registry().transform().Find("Late")->object().GetComponent<test::TestMovable>(); }
    bool Registered(const DraggableObject& object) {
        const auto inside = Registry().GetDraggables();
        return std::ranges::find(inside, &object) != inside.end();
    }
    void Reenable(DraggableObject& object) {
        object.object().SetActive(false);
        object.object().SetActive(true);
    }
};

TEST_F(DragEnableTest, AnObjectEnabledWithoutARegistryTakesTheFirstAmongItsParents) {
    LoadThree();
    EXPECT_EQ(Movable("Teapot").scriptDraggablesManager.Get(), &Registry());
    EXPECT_FALSE(Movable("Cup").scriptDraggablesManager);
    test::TestMovable& late = Late();
    late.object().SetActive(true);
    EXPECT_EQ(late.scriptDraggablesManager.Get(), &Registry());
    EXPECT_FALSE(Registered(late)) << "enabling only links it; the registry takes objects in";
}

TEST_F(DragEnableTest, AnObjectIsInAHouseWhenOneIsAmongItsParentsAndKeepsTheRegistryItHas) {
    LoadThree();
    test::TestMovable& teapot = Movable("Teapot");
    EXPECT_FALSE(teapot.IsObjectInHouse());
    // The new parents include a registry of their own, yet the object must keep the one it got at
    // load; the lookup on enabling is for objects without one.
    teapot.transform().SetParent(&Registry("CottageRegistry").transform(), true);
    Reenable(teapot);
    EXPECT_TRUE(teapot.IsObjectInHouse());
    EXPECT_EQ(teapot.scriptDraggablesManager.Get(), &Registry());
}

TEST_F(DragEnableTest, EnablingResetsTheStateAndTheFallVectorsThenRunsTheSubclassSetUp) {
    LoadThree();
    test::TestMovable& cup = Movable("Cup");
    cup.Attach(true, true, false);
    cup.SetStanding(false);
    cup.SetInWater(true);
    cup.fallSpeed = 2;
    cup.waterFallSpeed = 1;
    // Drops the calls recorded during loading, so the list compared below holds just the ones made
    // by Reenable.
    cup.calls.clear();
    Reenable(cup);
    EXPECT_EQ(cup.calls, (std::vector<std::string>{"SpecificObjectDisabled", "SpecificObjectEnabled"}));
    EXPECT_TRUE(cup.IsStandingOnGround());
    EXPECT_FALSE(cup.IsBeingHolded() || cup.IsBeingCarried() || cup.IsObjectInWater() || cup.IsBeingDragged() ||
                 cup.HasLoadedGameData() || cup.IsTouched());
    // Speeds are positive numbers and the vectors point down: a fallSpeed of 2 gives y = -2.
    EXPECT_EQ(cup.fallVector, (engine::Vector3{0, -2, 0}));
    EXPECT_EQ(cup.waterFallVector, (engine::Vector3{0, -1, 0}));
}

TEST_F(DragEnableTest, EveryWorldLoadAsksTheEnabledObjectsToLoadTheirSavedState) {
    LoadThree();
    test::TestMovable& cup = Movable("Cup");
    // LoadDrag has already raised allDataLoaded once, which accounts for this first call; Late was
    // inactive then and missed it.
    EXPECT_EQ(cup.Count("LoadSavedState"), 1);
    EXPECT_EQ(Late().Count("LoadSavedState"), 0);
    WorldManager::allDataLoaded.Raise();
    EXPECT_EQ(cup.Count("LoadSavedState"), 2);
    cup.object().SetActive(false);
    WorldManager::allDataLoaded.Raise();
    EXPECT_EQ(cup.Count("LoadSavedState"), 2);
}

}  // namespace

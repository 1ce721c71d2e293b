/*
 * Checks what handing an object to a registry changes: its parent, its registry reference, the
 * lists of the registries and the world event raised on the way. SetUp loads a scene with two
 * registries and subscribes a recorder to addedObjectToArea, so a BringObjectIn in a test body
 * leaves one Raised snapshot. The snapshot holds the state during the call, and the tests set it
 * against the state after the call returns. BringObjectOut raises nothing and leaves no snapshot.
 */
#include <gmock/gmock.h>

#include "core/world/WorldManager.h"
#include "tests/core/world/AreaFixture.h"

namespace {

// "Crate" starts registered in "LakeRegistry"; "Stray" is a root at (3, 2); "ShoreRegistry" is a
// second location at (-5, 4).
class DraggablesManagerBringIn : public test::AreaFixture {
protected:
    void SetUp() override {
        AreaFixture::SetUp();
        LoadAreas({.registered = PropAt("Crate", "Movable", {1, 1}, {{0, 0}}, "", kRegistryPath),
                   .roots = PropAt("Stray", "Movable", {3, 2}, {{0, 0}}) +
                            R"(, {"name": "ShoreRegistry", "position": [-5, 4], "components": [
                                {"type": "DraggablesManager", "area": "Garden"}]})"});
        // Parent, registry and both lists have to be read inside the handler, because after
        // BringObjectIn returns only the finished move can be seen.
        WorldManager::addedObjectToArea.Subscribe(this, [this](DraggablesManager* area, DraggableObject* sender) {
            raised.push_back({area, sender, sender->transform().parent(), sender->scriptDraggablesManager.Get(),
                              area->GetDraggables(), LakeRegistry().GetDraggables()});
        });
    }
    void TearDown() override {
        // The event is static and the handler captures this test object, so it has to go before
        // the test does, or a later event would call into a destroyed object.
        WorldManager::addedObjectToArea.Unsubscribe(this);
        AreaFixture::TearDown();
    }

    DraggablesManager& Shore() { return Get<DraggablesManager>("ShoreRegistry"); }

    // What a handler of addedObjectToArea saw.
    struct Raised {
        DraggablesManager* area;
        DraggableObject* sender;
        engine::Transform* parent;
        DraggablesManager* registry;
        // Both lists are copies, so they keep the entries of that moment while the registries go
        // on changing.
        std::vector<DraggableObject*> areaListed;
        std::vector<DraggableObject*> lakeListed;
    };
    std::vector<Raised> raised;
};

TEST_F(DraggablesManagerBringIn, HandlersOfTheAreaEventSeeTheObjectAsItWas) {
    test::TestDraggable& crate = Prop("Crate");
    Shore().BringObjectIn(crate);

    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].area, &Shore());
    EXPECT_EQ(raised[0].sender, &crate);
    EXPECT_EQ(raised[0].parent, &LakeRegistry().transform());
    EXPECT_EQ(raised[0].registry, &LakeRegistry());
    EXPECT_TRUE(raised[0].areaListed.empty());
    EXPECT_THAT(raised[0].lakeListed, ::testing::ElementsAre(&crate));
}

TEST_F(DraggablesManagerBringIn, TheObjectMovesUnderTheRegistryWhereItIsAndIsListedThereOnly) {
    test::TestDraggable& crate = Prop("Crate");
    // The registries lie at (10, -1) and (-5, 4), so a crate that kept its local position would
    // jump by (-15, 5). Equal world positions show that the move makes up for the new parent.
    const engine::Vector3 where = crate.transform().position();
    Shore().BringObjectIn(crate);

    EXPECT_EQ(crate.transform().parent(), &Shore().transform());
    EXPECT_EQ(crate.transform().position(), where);
    EXPECT_EQ(crate.scriptDraggablesManager.Get(), &Shore());
    EXPECT_THAT(Shore().GetDraggables(), ::testing::ElementsAre(&crate));
    EXPECT_TRUE(LakeRegistry().GetDraggables().empty());
}

TEST_F(DraggablesManagerBringIn, AnObjectWithoutRegistryIsRegisteredOnce) {
    test::TestDraggable& stray = Prop("Stray");
    LakeRegistry().BringObjectIn(stray);
    // The second call meets an object that is already listed here: it raises the event again,
    // hence two records, but adds no second entry.
    LakeRegistry().BringObjectIn(stray);

    EXPECT_EQ(raised.size(), 2u);
    EXPECT_THAT(LakeRegistry().GetDraggables(), ::testing::ElementsAre(&Prop("Crate"), &stray));
    EXPECT_EQ(stray.scriptDraggablesManager.Get(), &LakeRegistry());
    EXPECT_EQ(stray.transform().position(), engine::Vector3(3, 2, 0));
}

TEST_F(DraggablesManagerBringIn, BringingInAgainOnlyReparentsAndRaisesAgain) {
    test::TestDraggable& crate = Prop("Crate");
    // Detaches the crate without BringObjectOut, so its entry in the list is still there when it
    // is brought in again.
    crate.transform().SetParent(nullptr);
    LakeRegistry().BringObjectIn(crate);

    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0].parent, nullptr);
    EXPECT_EQ(crate.transform().parent(), &LakeRegistry().transform());
    EXPECT_THAT(LakeRegistry().GetDraggables(), ::testing::ElementsAre(&crate));
}

TEST_F(DraggablesManagerBringIn, BringingOutOnlyDropsTheEntry) {
    test::TestDraggable& crate = Prop("Crate");
    LakeRegistry().BringObjectOut(crate);
    // The stray was not listed at all; taking it out has to leave the registry as it is.
    LakeRegistry().BringObjectOut(Prop("Stray"));

    EXPECT_TRUE(LakeRegistry().GetDraggables().empty());
    // Parent and registry reference outlive the removal, so the crate still points to a registry
    // that no longer lists it.
    EXPECT_EQ(crate.transform().parent(), &LakeRegistry().transform());
    EXPECT_EQ(crate.scriptDraggablesManager.Get(), &LakeRegistry());
    EXPECT_TRUE(raised.empty());
}

}  // namespace

/*
 * Follows the state of a standing object on its way to the device. CacheState only asks for a
 * write; by the next frame CacheCurrentState has put the values into the copy's own instance file
 * in the cache, and a trigger such as a pause has LoadCurrentCashedState carry them into the
 * object file that copies of the same name share. TestCrate implements these two steps with a
 * single number and counts the writes. The last tests leave saving aside and cover the collider
 * during a pause, the holding point and the sorting layer.
 */
#include <functional>

#include <gmock/gmock.h>

#include "core/objects/StandingObject.h"
#include "core/world/WorldManager.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Renderer.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SaveSettings;

// Saves one whole number under its name and keySuffix, as a pooled copy with its craft number would.
class TestCrate : public StandingObject {
public:
    // Has to differ between copies of one name, or they would overwrite each other in the shared
    // object file.
    std::string keySuffix = "_value";
    int value = 0;
    // Shows whether requests were merged into one write, held back or carried out twice.
    int cacheCalls = 0;

    // For a crate named "Crate" with the suffix "0_value" this gives "Crate0_value".
    std::string Key() const { return name() + keySuffix; }
    // Reads the value when the write is carried out, not when it was asked for, so the last of
    // several changes wins.
    void CacheCurrentState() override {
        ++cacheCalls;
        WriteToInstanceFile(Key(), value);
    }
    // Must name the same key that CacheCurrentState wrote, or the value would stay behind in the
    // instance file.
    void LoadCurrentCashedState() override { CopyToObjectFile<int>(Key()); }
};

// Two copies of one template: same object name, hence one object file.
constexpr const char* kTwoCrates = R"({"objects": [{"name": "Area", "children": [
  {"name": "Crate", "components": [{"type": "TestCrate", "keySuffix": "0_value"}]},
  {"name": "Crate", "components": [{"type": "TestCrate", "keySuffix": "1_value"}]}
]}]})";

class StandingObjectTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        // Extends the base class's fields, so that scene texts can set "standingPoints" as well as
        // the suffix. The value is not among the fields: a freshly loaded crate starts at 0.
        registry.Register<TestCrate>("TestCrate", engine::FieldList<TestCrate>::Extending(StandingObject::Fields())
                                                      .Add("keySuffix", &TestCrate::keySuffix));
    }

    // Gives the crates in scene order, which lets tests pick them by index, and an empty list if
    // the scene did not load. After a Restart the crates have to be loaded anew.
    std::vector<TestCrate*> LoadCrates(const std::string& json = kTwoCrates) {
        engine::Scene* scene = LoadSceneText("Crates", json);
        std::vector<TestCrate*> crates;
        if (scene)
            for (engine::Object* root : scene->GetRootObjects())
                for (TestCrate* crate : root->GetComponentsInChildren<TestCrate>(true)) crates.push_back(crate);
        return crates;
    }

    // What the device holds; 0 when absent.
    int Stored(const std::string& key, const std::string& file = "Crate") {
        return engine().saves().Read(key, file, 0, SaveSettings::Device());
    }
    // Tells a missing key from a stored 0, which Stored cannot do.
    bool StoredKey(const std::string& key, const std::string& file = "Crate") {
        return engine().saves().KeyExists(key, file, SaveSettings::Device());
    }

    // The value is set first because a store may carry out the waiting write at any moment after
    // the request.
    void Change(TestCrate& crate, int value) {
        crate.value = value;
        crate.CacheState();
    }
};

TEST_F(StandingObjectTest, AChangeMadeInTheFrameOfAPauseIsInThatPausesStore) {
    TestCrate& crate = *LoadCrates()[0];
    Change(crate, 7);
    // No frame has passed since the change, so the write is still waiting and the store has to
    // carry it out itself before it copies.
    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(Stored(crate.Key()), 7);
    EXPECT_EQ(crate.cacheCalls, 1);
    Step(2);
    EXPECT_EQ(crate.cacheCalls, 1) << "the waiting write was done by the store, not again";
    WorldManager::gamePaused.Raise(false);
}

TEST_F(StandingObjectTest, TwoChangesInOneFrameWriteTheKeysOnceIntoTheInstanceFileOnly) {
    TestCrate& crate = *LoadCrates()[0];
    Change(crate, 1);
    Change(crate, 2);
    EXPECT_EQ(crate.cacheCalls, 0) << "the write waits for the end of the frame's changes";
    Step();
    EXPECT_EQ(crate.cacheCalls, 1);
    // The flag stands for values that are in the instance file but not yet in the object file; a
    // store clears it.
    EXPECT_TRUE(crate.isStateCached);
    EXPECT_EQ(engine().saves().Read(crate.Key(), crate.InstanceFileName(), 0, SaveSettings::Cache()), 2);
    EXPECT_FALSE(engine().saves().FileExists("Crate", SaveSettings::Cache())) << "the object file waits for a trigger";
    Step(3);
    EXPECT_EQ(crate.cacheCalls, 1);
}

// Both copies are called "Crate", so only the instance number keeps their files apart.
TEST_F(StandingObjectTest, InstanceFilesOfTwoCopiesAreNamedByTheirInstanceNumbers) {
    const auto crates = LoadCrates();
    EXPECT_EQ(crates[0]->InstanceFileName(), "Crate" + std::to_string(crates[0]->object().GetInstanceID()));
    EXPECT_NE(crates[0]->InstanceFileName(), crates[1]->InstanceFileName());
}

TEST_F(StandingObjectTest, LiftedObjectCachesNothingUntilItIsPlacedUnderAParent) {
    TestCrate& crate = *LoadCrates()[0];
    // Kept from before the lift, since the crate has no parent to ask afterwards.
    engine::Transform& area = *crate.transform().parent();
    crate.transform().SetParent(nullptr);
    Change(crate, 5);
    // Ten frames and then a pause give the waiting write every usual occasion, and none may use it
    // while the crate has no parent.
    Step(10);
    WorldManager::gamePaused.Raise(true);
    WorldManager::gamePaused.Raise(false);
    EXPECT_EQ(crate.cacheCalls, 0);
    EXPECT_FALSE(crate.isStateCached);
    EXPECT_FALSE(StoredKey(crate.Key()));

    // CacheState is not called again: the request made in the air has to survive until the crate
    // has a parent.
    crate.transform().SetParent(&area);
    Step();
    EXPECT_EQ(crate.cacheCalls, 1);
    WorldManager::exitingGameEvent.Raise();
    EXPECT_EQ(Stored(crate.Key()), 5);
}

TEST_F(StandingObjectTest, CopiesSharingAnObjectFileKeepEachOthersKeysAcrossRuns) {
    auto crates = LoadCrates();
    Change(*crates[0], 10);
    Change(*crates[1], 20);
    Step();
    crates[0]->object().SetActive(false);  // back in its pool, still storing
    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(Stored("Crate0_value"), 10);
    EXPECT_EQ(Stored("Crate1_value"), 20);
    // The switched-off copy took part in the store too, which cleared its flag.
    EXPECT_FALSE(crates[0]->isStateCached);

    // A new run: only the second copy changes; its store must start from the device file.
    Restart();
    // In this run the first crate holds 0 and asks for no write, so the 10 expected below can only
    // come from the file of the first run.
    crates = LoadCrates();
    Change(*crates[1], 21);
    Step();
    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(Stored("Crate0_value"), 10);
    EXPECT_EQ(Stored("Crate1_value"), 21);
}

TEST_F(StandingObjectTest, StoreAfterANewGameDropsTheStaleInMemoryObjectFile) {
    auto crates = LoadCrates();
    Change(*crates[0], 10);
    Step();
    WorldManager::gamePaused.Raise(true);
    ASSERT_TRUE(StoredKey("Crate0_value"));

    // Only the device file goes. The object file that the first store built in memory still holds
    // Crate0_value, and the next store would write it back if it built on that.
    engine().saves().Delete("Crate", SaveSettings::Device());  // a new game
    Change(*crates[1], 20);
    Step();
    WorldManager::gamePaused.Raise(true);
    EXPECT_FALSE(StoredKey("Crate0_value")) << "deleted with the device file, must not come back";
    EXPECT_EQ(Stored("Crate1_value"), 20);
}

// A resume arrives through the same event as a pause, with false instead of true, and must leave
// the state waiting in the cache.
TEST_F(StandingObjectTest, EachTriggerButTheResumeStoresTheCachedState) {
    struct Case {
        const char* trigger;
        std::function<void()> fire;
        bool stores;
    };
    const std::vector<Case> cases = {
        {"world paused", [] { WorldManager::gamePaused.Raise(true); }, true},
        {"world resumed", [] { WorldManager::gamePaused.Raise(false); }, false},
        {"leaving the world", [] { WorldManager::exitingGameEvent.Raise(); }, true},
        {"application paused",
         [this] {
             engine().SetApplicationPaused(true);
             engine().SetApplicationPaused(false);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        Restart();
        // Device files outlive a Restart, so without this the key stored by an earlier case would
        // pass for the result of this one.
        engine().saves().Delete("Crate", SaveSettings::Device());
        TestCrate& crate = *LoadCrates()[0];
        Change(crate, 7);
        Step();
        c.fire();
        EXPECT_EQ(StoredKey(crate.Key()), c.stores);
        // The flag mirrors the store: cleared once the state is on the device, still set after the
        // resume.
        EXPECT_EQ(crate.isStateCached, !c.stores);
    }
}

TEST_F(StandingObjectTest, PauseSwitchesTheColliderOffAndTheResumeOnlyWhatThePauseSwitchedOff) {
    struct Case {
        bool enabledBefore;
        bool enabledAfterResume;
    };
    // The second case is the reason for the flag: a collider that was off before the pause has to
    // stay off after it.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.enabledBefore ? "collider on" : "collider off");
        Restart();
        TestCrate& crate = *LoadCrates(R"({"objects": [{"name": "Area", "children": [{"name": "Crate", "components": [
            {"type": "BoxCollider2D", "size": [1, 1]}, {"type": "TestCrate"}]}]}]})")[0];
        engine::Collider2D& collider = *crate.thisCollider;
        collider.SetEnabled(c.enabledBefore);

        WorldManager::gamePaused.Raise(true);
        EXPECT_TRUE(crate.isGamePaused);
        EXPECT_FALSE(collider.enabled());
        // Set only if the pause itself did the switching. With the collider already off it stays
        // false, and the resume then leaves the collider alone.
        EXPECT_EQ(crate.isColliderDisbaled, c.enabledBefore);

        WorldManager::gamePaused.Raise(false);
        EXPECT_FALSE(crate.isGamePaused);
        EXPECT_EQ(collider.enabled(), c.enabledAfterResume);
        EXPECT_FALSE(crate.isColliderDisbaled);
    }
}

TEST_F(StandingObjectTest, FirstStandingPointHoldsTheObjectAndAMissingOneIsReportedInTheEditorOnly) {
    // Set before the scene loads, because the missing point is reported during loading.
    engine::Log::SetEditor(true);
    const auto crates = LoadCrates(R"({"objects": [{"name": "Area", "children": [
      {"name": "Held", "children": [{"name": "Foot"}, {"name": "Toe"}],
       "components": [{"type": "TestCrate", "standingPoints": ["Area/Held/Foot", "Area/Held/Toe"]}]},
      {"name": "Pointless", "components": [{"type": "TestCrate"}]}]}]})");
    engine::Log::SetEditor(false);
    ASSERT_EQ(crates.size(), 2u);
    ASSERT_NE(crates[0]->holdingPoint.Get(), nullptr);
    EXPECT_EQ(crates[0]->holdingPoint->object().name(), "Foot");
    // One line for two objects: "Held" has its points and adds none.
    EXPECT_EQ(engine::Log::Count("missing standing point: "), 1);
    EXPECT_TRUE(engine::Log::Contains("missing standing point: Pointless"));

    Restart();
    // Removes the line from the first half, which would otherwise fail the check for silence.
    engine::Log::Clear();
    LoadCrates(R"({"objects": [{"name": "Pointless", "components": [{"type": "TestCrate"}]}]})");
    EXPECT_FALSE(engine::Log::Contains("missing standing point: ")) << "outside the editor";
}

TEST_F(StandingObjectTest, LayerGoesToTheSortingGroupWhenThereIsOneElseToTheRenderer) {
    const auto crates = LoadCrates(R"({"objects": [{"name": "Area", "children": [
      {"name": "Grouped", "components": [{"type": "SpriteRenderer"}, {"type": "SortingGroup"}, {"type": "TestCrate"}]},
      {"name": "Plain", "components": [{"type": "SpriteRenderer"}, {"type": "TestCrate"}]}]}]})");
    TestCrate& grouped = *crates[0];
    TestCrate& plain = *crates[1];
    ASSERT_TRUE(grouped.isWithSortingGroup);
    ASSERT_FALSE(plain.isWithSortingGroup);

    // Both crates get the same call; isWithSortingGroup decides where the name ends up.
    grouped.SetSortingLayerName("HouseFront");
    plain.SetSortingLayerName("HouseBack");
    EXPECT_EQ(grouped.GetSortingGroupLayerName(), "HouseFront");
    // The renderer keeps its own layer, so GetSortingLayerName does not tell where a grouped
    // object is drawn.
    EXPECT_EQ(grouped.GetSortingLayerName(), "Default");
    EXPECT_EQ(plain.GetSortingLayerName(), "HouseBack");
    EXPECT_EQ(plain.sortingLayerName, "HouseBack");

    plain.SetSortingLayerOrder(4);
    // The order must reach the renderer and the object's own record of it alike.
    EXPECT_EQ(plain.thisRenderer->sortingOrder, 4);
    EXPECT_EQ(plain.sortingOrderValue, 4);
}

}  // namespace

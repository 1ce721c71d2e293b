/*
 * Follows a fruit count from a component's field into a cache file and from there onto the device,
 * where a pause, an exit or an application pause sends it. Each test changes the count through
 * Grow, raises a trigger and reads the device with Stored, where -1 stands for nothing written.
 * The two tree types differ in when their file name is settled, which decides both the key and the
 * file used.
 */
#include <gmock/gmock.h>

#include "core/save/SaveBehaviour.h"
#include "core/world/WorldManager.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::SaveSettings;

// Saves how many fruits it bears, straight into its file.
class TestTree : public SaveBehaviour {
public:
    int fruits = 0;
    void CacheCurrentState() override {
        // Key and file both come from fileName at the moment of caching, so "Tree" gives
        // "Tree_fruits" in "Tree" and "Orchard" gives "Orchard_fruits" in "Orchard".
        object().engine().saves().Write(fileName + "_fruits", fruits, fileName, cacheFile);
    }
};

// Saves into a file of its own choosing, set after the common creation step.
class TestRenamedTree : public TestTree {
protected:
    void Awake() override {
        // The base step runs first because it sets a file name of its own, which would replace the
        // one chosen here if the order were turned.
        TestTree::Awake();
        fileName = "Orchard";
    }
};

class SaveBehaviourTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<TestTree>("TestTree");
        registry.Register<TestRenamedTree>("TestRenamedTree");
    }
    void SetUp() override {
        EngineFixture::SetUp();
        LoadSceneText("Garden", R"({"objects": [{"name": "Tree", "components": [{"type": "TestTree"}]},
                                                {"name": "Other", "components": [{"type": "TestRenamedTree"}]}]})");
        tree = engine().scenes().GetSceneByName("Garden")->FindObject("Tree")->GetComponent<TestTree>();
        ASSERT_NE(tree, nullptr);
    }
    void TearDown() override {
        // The editor flag is static, so left on it would reach later tests, and one of them
        // expects no editor message.
        engine::Log::SetEditor(false);
        EngineFixture::TearDown();
    }

    int Stored(const std::string& key, const std::string& file) {
        return engine().saves().Read(key, file, -1, SaveSettings::Device());
    }
    void Grow(TestTree& t, int fruits) {
        t.fruits = fruits;
        t.CacheState();
    }

    TestTree* tree = nullptr;
};

TEST_F(SaveBehaviourTest, CachesAtOnceIntoItsFileAndStoresItOnPause) {
    engine::Log::SetEditor(true);
    Grow(*tree, 3);
    EXPECT_TRUE(tree->isStateCached);
    EXPECT_EQ(engine().saves().Read("Tree_fruits", "Tree", -1, SaveSettings::Cache()), 3);
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), -1) << "the device waits for a trigger";

    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), 3);
    EXPECT_FALSE(tree->isStateCached);
    EXPECT_EQ(engine::Log::Count("[EDITOR] Saving object state Tree"), 1);

    // The first pause cleared isStateCached, so this one finds nothing to store and the message
    // count stays at 1.
    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(engine::Log::Count("[EDITOR] Saving object state "), 1) << "nothing cached, nothing stored";
}

TEST_F(SaveBehaviourTest, ExitAndApplicationPauseStoreButTheResumeDoesNot) {
    Grow(*tree, 1);
    WorldManager::gamePaused.Raise(false);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), -1);

    WorldManager::exitingGameEvent.Raise();
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), 1);

    Grow(*tree, 2);
    engine().SetApplicationPaused(true);
    engine().SetApplicationPaused(false);
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), 2);
    EXPECT_FALSE(engine::Log::Contains("[EDITOR] Saving object state ")) << "outside the editor";
}

TEST_F(SaveBehaviourTest, DisabledObjectLeavesTheTriggersUntilEnabledAgain) {
    Grow(*tree, 4);
    tree->SetEnabled(false);
    WorldManager::gamePaused.Raise(true);
    WorldManager::exitingGameEvent.Raise();
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), -1);
    // Storing was skipped but the flag stays set, so the 4 goes out at the next trigger after
    // enabling, without caching again.
    EXPECT_TRUE(tree->isStateCached);

    tree->SetEnabled(true);
    WorldManager::exitingGameEvent.Raise();
    EXPECT_EQ(Stored("Tree_fruits", "Tree"), 4);
}

TEST_F(SaveBehaviourTest, SubclassMayChooseItsFileAfterTheCommonCreationStep) {
    auto* renamed = engine().scenes().GetSceneByName("Garden")->FindObject("Other")->GetComponent<TestTree>();
    EXPECT_EQ(tree->fileName, "Tree");
    ASSERT_EQ(renamed->fileName, "Orchard");
    Grow(*renamed, 6);
    WorldManager::gamePaused.Raise(true);
    EXPECT_EQ(Stored("Orchard_fruits", "Orchard"), 6);
}

}  // namespace

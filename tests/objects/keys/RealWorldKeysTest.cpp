#include <sys/stat.h>

#include <algorithm>
#include <cmath>

#include <filesystem>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "objects/keys/Key.h"
#include "objects/keys/Keyhole.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/OfflineAudioOutput.h"
#include "platform/input/FingerEvent.h"
#include "platform/ui/InterfaceHits.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Tool = WorldManager::ToolName;

// What a dump shows of one object.
struct Seen {
    bool active;
    engine::Vector3 position;
    std::string parent;
    bool operator==(const Seen&) const = default;
};

class RealWorldKeysTest : public test::RealWorldFixture {
protected:
    std::map<std::string, Seen> WorldNow() {
        std::map<std::string, Seen> seen;
        engine::Scene* world = engine().scenes().GetSceneByName("World");
        for (engine::Object* root : world->GetRootObjects()) Walk(*root, "", seen);
        return seen;
    }

    // Each save file with the inode it has now: a store replaces the file, so a new inode tells it.
    std::map<std::string, ino_t> SaveFiles() {
        std::map<std::string, ino_t> files;
        if (!std::filesystem::exists(saveFolder())) return files;
        for (const auto& entry : std::filesystem::directory_iterator(saveFolder())) {
            struct stat info {};
            if (stat(entry.path().c_str(), &info) == 0) files[entry.path().stem().string()] = info.st_ino;
        }
        return files;
    }

    static std::vector<std::string> StoredBetween(const std::map<std::string, ino_t>& before,
                                                  const std::map<std::string, ino_t>& after) {
        std::vector<std::string> stored;
        for (const auto& [file, inode] : after)
            if (!before.contains(file) || before.at(file) != inode) stored.push_back(file);
        return stored;
    }

    float Mixer(const std::string& parameter) {
        float decibels = 0;
        engine().GetService<engine::AudioSystem>()->mixer().GetFloat(parameter, decibels);
        return decibels;
    }

private:
    static void Walk(engine::Object& object, const std::string& parent, std::map<std::string, Seen>& seen) {
        const std::string path = parent.empty() ? object.name() : parent + "/" + object.name();
        seen[path] = {object.activeInHierarchy(), object.transform().position(), parent};
        for (engine::Transform* child : object.transform().children()) Walk(child->object(), path, seen);
    }
};

// A workshop visit leaves the world as it was: what changed before it is stored once as it opens,
// nothing at its close, and the world's sounds are heard again afterwards.
TEST_F(RealWorldKeysTest, AWorkshopVisitLeavesTheWorldAsItWas) {
    BootAndLoadWorld();
    LookAt(WorldManager::SceneNames::Stage);
    Step(3);
    // Something changed before the visit: the stage's ball is moved.
    const DraggableObject& ball = Get<DraggableObject>("StageBall");
    DragTo(ball, WorldManager::SceneNames::Stage, {2, -4.2f});
    // Its sounds are over, so no source hangs from it.
    StepSeconds(2);
    const auto before = WorldNow();
    const auto filesBefore = SaveFiles();

    Keyhole& keyhole = Get<Keyhole>("FoodKeyhole");
    ASSERT_TRUE(keyhole.OpenTool(Get<Key>("FoodKey")));
    StepUntilScenesSettled();
    ASSERT_NE(engine().scenes().GetSceneByName("FoodTool"), nullptr);
    const auto filesOpen = SaveFiles();
    EXPECT_THAT(StoredBetween(filesBefore, filesOpen), ::testing::Contains("StageBall")) << "the change is stored";
    EXPECT_THAT(StoredBetween(filesBefore, filesOpen), ::testing::Not(::testing::Contains("FoodKey")))
        << "keys keep nothing";
    StepSeconds(2);

    keyhole.CloseTool();
    StepUntilScenesSettled();
    StepSeconds(1.1);
    EXPECT_EQ(engine().scenes().GetSceneByName("FoodTool"), nullptr);
    EXPECT_THAT(StoredBetween(filesOpen, SaveFiles()), ::testing::IsEmpty()) << "nothing is stored at the close";
    const auto after = WorldNow();
    EXPECT_EQ(after.size(), before.size());
    for (const auto& [path, seen] : before) {
        // The lake's fish swims on its own.
        if (path.starts_with("SceneHolder/Lake/FishHolder")) continue;
        ASSERT_TRUE(after.contains(path)) << path;
        EXPECT_EQ(after.at(path), seen) << path;
    }

    // The world's own sounds are not in the workshop's group, which stays silent after it.
    EXPECT_FLOAT_EQ(Mixer("toolsVolume"), -80);
    EXPECT_FLOAT_EQ(Mixer("musicVolume"), 0);
    EXPECT_FLOAT_EQ(Mixer("sfxVolume"), 0);
    engine::OfflineAudioOutput& output = *engine::AudioSystem::Current().offline();
    output.Clear();
    AudioManager::PlaySound("buttonDayNight", nullptr);
    StepSeconds(0.3);
    float peak = 0;
    for (float sample : output.samples()) peak = std::max(peak, std::abs(sample));
    EXPECT_GT(peak, 0.05f) << "the day-night button is heard";
}

// The workshop's exit lies clear of the world's buttons, which stay in front of it, inert.
TEST_F(RealWorldKeysTest, TheWorkshopsExitButtonIsReachableBesideTheWorldsButtons) {
    BootAndLoadWorld();
    ASSERT_TRUE(Get<Keyhole>("FoodKeyhole").OpenTool(Get<Key>("FoodKey")));
    StepUntilScenesSettled();
    const engine::Vector2 exit = Get<engine::RectTransform>("ExitButton").ScreenRect().center();
    for (const engine::InterfaceHit& hit : engine::InterfaceElementsAt(engine(), exit))
        EXPECT_EQ(hit.object->scene()->name(), "FoodTool") << hit.object->name() << " lies over the exit";
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, exit});
    Step();
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, exit});
    Step();
    StepUntilScenesSettled();
    EXPECT_EQ(engine().scenes().GetSceneByName("FoodTool"), nullptr);
    EXPECT_EQ(Get<Key>("FoodKey").transform().parent()->object().name(), "FoodKeyHook");
}

// Every kind has its keyhole and its key at home on a hook in the same part, not over the keyhole.
TEST_F(RealWorldKeysTest, EveryToolKindHasItsKeyholeAndItsKeyInOneView) {
    LoadWorld();
    for (Tool kind : {Tool::Plant, Tool::Wee, Tool::Food, Tool::Lamp, Tool::Bowl, Tool::Instrument}) {
        const std::string name = engine::EnumString(kind);
        const Keyhole& keyhole = Get<Keyhole>(name + "Keyhole");
        const Key& key = Get<Key>(name + "Key");
        EXPECT_EQ(keyhole.tool(), kind);
        EXPECT_EQ(key.tool(), kind);
        EXPECT_FALSE(key.canGoInBasket);
        EXPECT_FALSE(key.isHoldableByTuftkins);
        EXPECT_EQ(key.transform().parent()->object().name(), name + "KeyHook");
        EXPECT_FALSE(key.isOverKeyHole()) << name;
        const float apart = std::abs(key.transform().position().x - keyhole.transform().position().x);
        EXPECT_LT(apart, 9.6f) << name << ": in one view";
        EXPECT_LT(std::abs(keyhole.transform().localPosition().x), 7.2f) << name << ": clear of the edge scrolling";
        EXPECT_LT(std::abs(key.transform().position().x - key.transform().parent()->parent()->position().x), 7.2f) << name;
    }
}

}  // namespace

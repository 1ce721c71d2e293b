// The camera and the rings in the world file: written once at each rest, restored whole after a
// new start, and left at their scene layout when the file does not fit the world.
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"
#include "tests/core/world/CameraRingFixture.h"

namespace {

using engine::SaveSettings;

// Everything the world file restores, as it stands.
struct Layout {
    engine::Vector3 camera;
    // Listed by part index, which stays fixed while parts wrap; the order vectors below tell how
    // the ring currently runs.
    std::vector<engine::Vector3> sky, hills, scene;
    std::vector<int> skyOrder, hillsOrder, sceneOrder;
    float skyHolder = 0, hillsHolder = 0;
};

// The holders drift by many small steps in one run and by one in the next: equal within rounding.
void ExpectNear(const std::vector<engine::Vector3>& actual, const std::vector<engine::Vector3>& expected) {
    // Guards the indexing below, since the loop reads both vectors up to the length of the first.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3f) << "part " << i;
        EXPECT_FLOAT_EQ(actual[i].y, expected[i].y) << "part " << i;
    }
}

void ExpectSameLayout(const Layout& actual, const Layout& expected) {
    // The camera is compared exactly: its position is stored and read back as a value, not built
    // up again from small steps like the holders' drift.
    EXPECT_EQ(actual.camera, expected.camera);
    ExpectNear(actual.sky, expected.sky);
    ExpectNear(actual.hills, expected.hills);
    ExpectNear(actual.scene, expected.scene);
    EXPECT_EQ(actual.skyOrder, expected.skyOrder);
    EXPECT_EQ(actual.hillsOrder, expected.hillsOrder);
    EXPECT_EQ(actual.sceneOrder, expected.sceneOrder);
    EXPECT_NEAR(actual.skyHolder, expected.skyHolder, 1e-3f);
    EXPECT_NEAR(actual.hillsHolder, expected.hillsHolder, 1e-3f);
}

class ParalaxSaveTest : public test::CameraRingFixture {
protected:
    static std::vector<engine::Vector3> Places(const std::vector<engine::Ref<engine::Transform>>& parts) {
        std::vector<engine::Vector3> places;
        for (const auto& part : parts) places.push_back(part->position());
        return places;
    }
    // The values are matched to Layout's fields by position. Several neighbours share a type, so
    // changing the order in one place alone would still compile and compare the wrong rings.
    Layout Now() {
        const ParalaxScroller& rings = scroller();
        return {Camera().position(),          Places(rings.skyParts),           Places(rings.middlegroundParts),
                Places(rings.sceneParts),     rings.skyLayerOrder,              rings.middlegroundLayerOrder,
                rings.sceneLayerOrder,        engine().FindObject("SkyHolder")->transform().position().x,
                engine().FindObject("HillsHolder")->transform().position().x};
    }

    engine::SaveStore& saves() { return engine().saves(); }
    // The camera key of the world file's in-memory copy; a marker there shows whether a later
    // write came.
    engine::Vector3 CachedCamera() { return saves().Read("CameraSavedPosition", engine::Vector3{}, SaveSettings::Cache()); }
    void MarkCachedCamera() { saves().Write("CameraSavedPosition", kMarker, SaveSettings::Cache()); }

    // Walks the camera well to the left, in steps narrower than a part, and lets it rest.
    void WalkAndRest() {
        // Twelve steps of 7.3 add up to 87.6, from x 50 to -37.6. That is far enough for scene
        // parts to wrap, and the frame without movement afterwards is the rest that gets written.
        for (int i = 0; i < 12; ++i) MoveCamera(-7.3f);
        Step();
    }

    // Cannot be mistaken for a real write: MoveCamera changes x only, so the camera keeps y 0 and
    // z -10.
    static constexpr engine::Vector3 kMarker{-1, -2, -3};
};

// Follows one camera through move, rest, move, pause and resume. The marker replaces the stored
// position after the first rest, so a later write shows even if it would have stored the same
// place again.
TEST_F(ParalaxSaveTest, ARestWritesOnceAndAMoveOrAPauseWritesNothing) {
    LoadWorld();
    MoveCamera(3);
    EXPECT_FALSE(saves().KeyExists("CameraSavedPosition", SaveSettings::Cache())) << "nothing while it moves";
    Step();
    EXPECT_EQ(CachedCamera(), (engine::Vector3{53, 0, -10})) << "the rest";
    for (const char* key : {"SkyLayersPositions", "SkyLayerOrder", "MiddlegroundPositions", "MiddlegroundLayerOrder",
                            "ScenePositions", "SceneLayerOrder"})
        EXPECT_TRUE(saves().KeyExists(key, SaveSettings::Cache())) << key;

    MarkCachedCamera();
    Step(5);
    EXPECT_EQ(CachedCamera(), kMarker) << "once per rest";
    // Each of these moves runs its own frame, so no frame passes without movement and no rest is
    // seen. The camera goes from 53 to 63.
    for (int i = 0; i < 5; ++i) MoveCamera(2);
    EXPECT_EQ(CachedCamera(), kMarker) << "nothing while it moves";

    // The pause begins straight after the last move, so the rest is still pending; still frames in
    // a paused world must not use it up.
    WorldManager::Instance()->SetGamePaused(true);
    Step(3);
    EXPECT_EQ(CachedCamera(), kMarker) << "a paused world writes nothing";
    WorldManager::Instance()->SetGamePaused(false);
    Step();
    EXPECT_EQ(CachedCamera(), (engine::Vector3{63, 0, -10})) << "the rest after the pause";
}

TEST_F(ParalaxSaveTest, AfterANewStartEverythingIsWhereItWasAndTheFirstFramesWrapNothing) {
    LoadWorld();
    WalkAndRest();
    const Layout before = Now();
    // If nothing had wrapped, the default layout would pass as a restored one and the comparison
    // would prove little.
    ASSERT_NE(before.sceneOrder[0], 0) << "parts have wrapped";

    StoreAndReload();
    Step(3);
    ExpectSameLayout(Now(), before);
    EXPECT_FALSE(scroller().isLoadingSavedPosition) << "the placement was the first movement";
    for (const engine::Log::Line& line : engine::Log::Lines()) EXPECT_NE(line.level, engine::Log::Level::Warning) << line.text;
}

TEST_F(ParalaxSaveTest, ANewGameStartsFromTheDefaultsWithoutAWarning) {
    LoadWorld();
    Step(3);
    EXPECT_FLOAT_EQ(CameraX(), kCameraStart);
    EXPECT_EQ(scroller().sceneLayerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_FALSE(engine::Log::Contains("not restored"));
    // Standing still from the start is not a rest; a rest is written only after a movement.
    EXPECT_FALSE(saves().KeyExists("CameraSavedPosition", SaveSettings::Cache())) << "a camera that never moved";
}

TEST_F(ParalaxSaveTest, LeavingTheWorldWritesACameraThatHasNotComeToRest) {
    LoadWorld();
    MoveCamera(-4);
    MoveCamera(-4);
    // Moved from 42 to 41 with no frame run afterwards, so leaving has to take the camera's
    // present position, not the one seen in the last frame.
    Camera().SetPosition({41, 0, -10});
    WorldManager::Instance()->SetExitingGame();
    EXPECT_TRUE(DeviceHasWorldKey("CameraSavedPosition"));
    EXPECT_EQ(saves().Read("CameraSavedPosition", engine::Vector3{}, SaveSettings::Device()), (engine::Vector3{41, 0, -10}));
}

// A world file the rings cannot take whole: the key damaged, and how.
struct DamagedFile {
    const char* name;
    const char* key;
    // Gets the whole stored entry, an object with "type" and "value", and edits it in place.
    // Leaving it null asks for the key to be removed.
    std::function<void(nlohmann::json& value)> damage;
};

class ParalaxDamagedFileTest : public ParalaxSaveTest, public ::testing::WithParamInterface<DamagedFile> {
protected:
    // Call it after a store and before Restart: the file has to exist, and the edit has to be
    // there when the next run reads it.
    void DamageDeviceFile(const DamagedFile& damaged) {
        const std::filesystem::path file = saveFolder() / (engine::SaveStore::DefaultFile + ".json");
        nlohmann::json document = nlohmann::json::parse(std::ifstream(file));
        ASSERT_TRUE(document.contains(damaged.key));
        damaged.damage(document[damaged.key]);
        // Turns the null left by Drop into a missing key, since a key present with a null value
        // would be a different kind of damage.
        if (document[damaged.key].is_null()) document.erase(damaged.key);
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before anything reads it.
        std::ofstream(file) << document.dump();
    }
};

// One bad key must reject the whole layout. The camera and all three rings are checked against
// their scene positions and orders whichever key was damaged, as a partly restored world would
// have rings that do not match the camera.
TEST_P(ParalaxDamagedFileTest, GivesTheDefaultsAndOneWarningNamingTheKey) {
    LoadWorld();
    WalkAndRest();
    // The steps of StoreAndReload are written out here because the damage has to come between the
    // store and the restart.
    engine().SetApplicationPaused(true);
    DamageDeviceFile(GetParam());
    Restart();
    engine().screen() = {1000, 500};
    engine::Log::Clear();
    LoadWorld();
    Step(3);

    EXPECT_FLOAT_EQ(CameraX(), kCameraStart);
    const ParalaxScroller& rings = scroller();
    EXPECT_EQ(rings.sceneLayerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(rings.skyLayerOrder, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rings.middlegroundLayerOrder, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    for (int i = 0; i < 11; ++i) EXPECT_FLOAT_EQ(rings.sceneParts[i]->position().x, 10.0f * i);
    for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(rings.skyParts[i]->position().x, 30.0f + 10 * i);
    EXPECT_FLOAT_EQ(engine().FindObject("HillsHolder")->transform().position().x, 0);
    // Exactly one warning in all, and the quoted key appears in one line, so the damage is
    // reported once and by name.
    EXPECT_EQ(engine::Log::Count("not restored"), 1);
    EXPECT_EQ(engine::Log::Count(std::string("\"") + GetParam().key + "\""), 1);
}

void Drop(nlohmann::json& value) { value = nullptr; }
void DropLastEntry(nlohmann::json& value) { value["value"].erase(value["value"].size() - 1); }
// Seven middleground positions become eight, one more than the ring has parts.
void AddEntry(nlohmann::json& value) { value["value"].push_back(value["value"][0]); }
// Length and range stay valid, but one index appears twice and another is gone, so only a check
// for duplicates can catch it.
void RepeatFirstIndex(nlohmann::json& value) { value["value"][1] = value["value"][0]; }
// For the five sky parts this stores 5, the first value beyond the valid 0 to 4.
void IndexPastTheEnd(nlohmann::json& value) { value["value"][0] = value["value"].size(); }
void NegativeIndex(nlohmann::json& value) { value["value"][2] = -1; }
// Still a well-formed entry, but of type int where a position is expected, so the key is found and
// its type is what fails.
void MakeWhole(nlohmann::json& value) { value = {{"type", "int"}, {"value", 3}}; }

// The damage covers missing keys, a wrong type, wrong lengths and bad indices. The names become
// part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, ParalaxDamagedFileTest,
    ::testing::Values(DamagedFile{"NoCamera", "CameraSavedPosition", Drop},
                      DamagedFile{"CameraOfAnotherType", "CameraSavedPosition", MakeWhole},
                      DamagedFile{"NoSkyPositions", "SkyLayersPositions", Drop},
                      DamagedFile{"NoSceneOrder", "SceneLayerOrder", Drop},
                      DamagedFile{"ShortScenePositions", "ScenePositions", DropLastEntry},
                      DamagedFile{"LongMiddlegroundPositions", "MiddlegroundPositions", AddEntry},
                      DamagedFile{"ShortSkyOrder", "SkyLayerOrder", DropLastEntry},
                      DamagedFile{"RepeatedSceneIndex", "SceneLayerOrder", RepeatFirstIndex},
                      DamagedFile{"SkyIndexPastTheEnd", "SkyLayerOrder", IndexPastTheEnd},
                      DamagedFile{"NegativeMiddlegroundIndex", "MiddlegroundLayerOrder", NegativeIndex}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

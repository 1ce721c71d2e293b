/*
 * Assembles the real world from its part scenes and checks the result: order and spacing of the
 * parts, the registry of each location, the volume fade, the opening view, a pause and the way
 * home. Most tests let the fixture load the world to the end. Two load "World" themselves and step
 * frame by frame, because they need the state just before or just after the last part arrives.
 * Expected names come from the enum traits by index, so the order of the enumerators is the order
 * the parts must have.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "core/world/DraggablesManager.h"
#include "core/world/SceneCommander.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/FingerEvent.h"
#include "platform/render/Camera.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/RealWorldFixture.h"

namespace {

using Parts = engine::EnumTraits<WorldManager::SceneNames>;
using Locations = engine::EnumTraits<WorldManager::Locations>;

class RealWorldAssemblyTest : public test::RealWorldFixture {
protected:
    void SetUp() override {
        RealWorldFixture::SetUp();
        // Subscribed before a test body runs, so the loads a test starts are recorded from the
        // first one on, the boot scene included.
        engine().scenes().sceneLoaded.Subscribe(
            this, [this](engine::Scene& scene, engine::LoadSceneMode) { loadedScenes.push_back(scene.name()); });
    }

    int CountLoads(const std::string& sceneName) const {
        return static_cast<int>(std::ranges::count(loadedScenes, sceneName));
    }

    // In decibels. A missing parameter fails the test but does not stop it, and the 0 returned
    // then reads as full volume.
    float MasterVolume() const {
        float decibels = 0;
        EXPECT_TRUE(engine::AudioSystem::Current().mixer().GetFloat("masterVolume", decibels));
        return decibels;
    }

    // Names in the order of loading; a scene loaded twice stands here twice, which is what
    // CountLoads relies on.
    std::vector<std::string> loadedScenes;
};

// The scene holder's children that are parts, in their order; the ring's two markers are not.
std::vector<const engine::Transform*> PartsUnder(const engine::Transform& holder) {
    // An index into this list is a part's place in the ring, not its child index, since the
    // markers are left out.
    std::vector<const engine::Transform*> parts;
    for (int i = 0; i < holder.childCount(); ++i)
        if (holder.GetChild(i)->object().GetComponent<SceneCommander>()) parts.push_back(holder.GetChild(i));
    return parts;
}

void ExpectPartsInOrder(WorldManager& world, engine::Engine& engine) {
    const std::vector<const engine::Transform*> parts = PartsUnder(*world.sceneHolder);
    // A fatal check leaves only this function, not the calling test, but it keeps the loop from
    // reading past the end of the names.
    ASSERT_EQ(parts.size(), Parts::names.size());
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const engine::Transform& part = *parts[i];
        const std::string name(Parts::names[i]);
        SCOPED_TRACE(name);
        EXPECT_EQ(part.object().name(), name);
        EXPECT_EQ(part.object().GetComponent<SceneCommander>()->sceneName, static_cast<WorldManager::SceneNames>(i));
        // Part i has its middle at 19.2 * i: the first at 0, the sixth at 96, the eleventh at 192.
        EXPECT_NEAR(part.position().x, 19.2f * static_cast<float>(i), 1e-4f);
        EXPECT_FLOAT_EQ(part.position().y, 0.0f);
        // The part's own scene was emptied and unloaded.
        EXPECT_EQ(engine.scenes().GetSceneByName(name), nullptr);
    }
}

TEST_F(RealWorldAssemblyTest, TheElevenPartsHangUnderTheSceneHolderInOrderSideBySide) {
    WorldManager& world = LoadWorld();
    ExpectPartsInOrder(world, engine());
    EXPECT_EQ(allDataLoadedRaised, 1);
    EXPECT_FALSE(engine::Log::Contains("Load error"));
}

TEST_F(RealWorldAssemblyTest, TheBootPathAssemblesTheSameWorldWithoutLoadingTheBootSceneAgain) {
    WorldManager& world = BootAndLoadWorld();
    ExpectPartsInOrder(world, engine());
    // The counts run from the start of the test, so a second pass through the boot scene or the
    // menu would give 2.
    EXPECT_EQ(CountLoads("Preload"), 1);
    EXPECT_EQ(CountLoads("MainMenu"), 1);
    EXPECT_EQ(allDataLoadedRaised, 1) << "the craft store of the boot scene survives the menu";
}

TEST_F(RealWorldAssemblyTest, EveryLocationFindsItsOneRegistryOnceTheEleventhPartHasArrived) {
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    Step();
    WorldManager& world = *WorldManager::Instance();
    // Stops with one part still to come: with eleven parts, at index 10. The cap of 100 frames
    // turns a stalled load into a failed check instead of an endless loop.
    for (int frame = 0; frame < 100 && world.currentLoadingSceneIndex() < world.sceneCount() - 1; ++frame) Step();
    ASSERT_EQ(world.currentLoadingSceneIndex(), world.sceneCount() - 1);
    EXPECT_EQ(world.GetDragablesManager("Stage"), nullptr) << "no registry is known before the last part";
    EXPECT_EQ(allDataLoadedRaised, 0);

    StepUntilScenesSettled();
    const std::vector<DraggablesManager*> registries = engine().FindObjectsOfType<DraggablesManager>();
    for (std::size_t i = 0; i < Locations::names.size(); ++i) {
        const auto location = static_cast<WorldManager::Locations>(i);
        SCOPED_TRACE(std::string(Locations::names[i]));
        // Counted by area, so a missing registry gives 0 and a duplicate gives 2.
        EXPECT_EQ(std::ranges::count(registries, location, &DraggablesManager::area), 1);
        EXPECT_EQ(world.GetDragablesManager(std::string(Locations::names[i])), &Registry(location));
    }
    // With one registry proved for each location, an equal total also rules out a registry that
    // belongs to none of them.
    EXPECT_EQ(registries.size(), Locations::names.size());
    EXPECT_EQ(world.fruitAndVegetableManager(), &Registry(WorldManager::Locations::Garden));
    EXPECT_EQ(allDataLoadedRaised, 1);
}

TEST_F(RealWorldAssemblyTest, TheMasterVolumeFadesInOverThreeSecondsOnceAssembled) {
    engine().scenes().LoadScene("World", engine::LoadSceneMode::Single);
    Step();
    // Set by hand so that the fade starts from a known volume.
    engine::AudioSystem::Current().mixer().SetFloat("masterVolume", -80);
    WorldManager& world = *WorldManager::Instance();
    // Runs one index further than the registry test, until the last part has arrived too.
    for (int frame = 0; frame < 100 && world.currentLoadingSceneIndex() < world.sceneCount(); ++frame) Step();
    EXPECT_LT(MasterVolume(), -70);
    // From -80 to 0 in three seconds is about 26.7 dB a second, so half way lies at -40; the
    // tolerance of 5 dB is worth about 0.19 s of stepping.
    StepSeconds(1.5);
    EXPECT_NEAR(MasterVolume(), -40, 5);
    // 3.1 s in all, just past the end, where the volume must be exactly 0.
    StepSeconds(1.6);
    EXPECT_FLOAT_EQ(MasterVolume(), 0);
}

// How a pause reaches the world: the device's own, or a workshop opening.
struct PauseCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas given for it cannot capture anything.
    void (*pause)(engine::Engine&, WorldManager&);
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test beside the fixture's own.
class RealWorldPauseTest : public test::RealWorldFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(RealWorldPauseTest, APauseStoresTheWorldFileOnTheDevice) {
    WorldManager& world = LoadWorld();
    // A standing object listens to the pause, as every world has some.
    MakeProp({-7, -3});
    engine().saves().Write("IsNightTime", true, world.SetNewStateCached());
    // Shows that the write went no further than the cache; without this the check after the pause
    // would prove nothing.
    ASSERT_FALSE(engine().saves().KeyExists("IsNightTime", engine::SaveSettings::Device()));

    GetParam().pause(engine(), world);
    EXPECT_TRUE(engine().saves().KeyExists("IsNightTime", engine::SaveSettings::Device()));
}

INSTANTIATE_TEST_SUITE_P(
    Pauses, RealWorldPauseTest,
    ::testing::Values(PauseCase{"Application", [](engine::Engine& e, WorldManager&) { e.SetApplicationPaused(true); }},
                      PauseCase{"Workshop", [](engine::Engine&, WorldManager& w) { w.SetGamePaused(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Five parts on either side of the camera: a wrap keeps the count on each side.
TEST_F(RealWorldAssemblyTest, TheWorldOpensOverTheLakeWithItsListeningPointInTheMiddle) {
    WorldManager& world = LoadWorld();
    const engine::Camera& camera = *engine::Camera::main();
    EXPECT_FLOAT_EQ(camera.ViewMin().y, -5.4f) << "the screen bottom the drag system relies on";
    const float lakeX = Part(WorldManager::SceneNames::Lake).position().x;
    // The view is one part wide, so its edges lie half a part either side of the lake's middle and
    // no neighbour shows.
    EXPECT_NEAR(camera.ViewMin().x, lakeX - kPartWidth / 2, 1e-3f);
    EXPECT_NEAR(camera.ViewMax().x, lakeX + kPartWidth / 2, 1e-3f);

    ASSERT_NE(world.microphone(), nullptr);
    // As a child of the camera the microphone follows each scroll without being moved itself.
    EXPECT_EQ(world.microphone()->parent(), &camera.transform());
    EXPECT_FLOAT_EQ(world.microphone()->position().x, camera.transform().position().x);
    EXPECT_FLOAT_EQ(world.microphone()->position().y, 0.0f);
}

TEST_F(RealWorldAssemblyTest, TheHomeButtonTakesTheChildBackToTheMainMenu) {
    LoadWorld();
    // The button's middle: 40 px in from the top-left corner, 160 px wide and high.
    const engine::Vector2 button{120, static_cast<float>(engine().screen().height) - 120};
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, button});
    // Press and release get a frame between them, so the button sees one and then the other.
    Step();
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, button});
    StepSeconds(0.5);
    StepUntilScenesSettled();
    EXPECT_NE(engine().scenes().GetSceneByName("MainMenu"), nullptr);
    // The menu has to replace the world, not load beside it.
    EXPECT_EQ(engine().scenes().GetSceneByName("World"), nullptr);
}

}  // namespace

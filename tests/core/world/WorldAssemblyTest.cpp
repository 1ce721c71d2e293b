/*
 * Checks how the world puts itself together from its part scenes: the order of requests, where
 * each part hangs, when the registries are filled and when the data-loaded event comes. SetUp
 * gives some parts extra children, which the lookups then find by name. Tests either load
 * everything with LoadWorld or call StartWorld and step by hand to look at a half-loaded world.
 * The recorded scene loads and the probe journal supply the order of events.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "characters/Tuftkin.h"
#include "core/objects/Basket.h"
#include "core/world/DraggablesManager.h"
#include "core/world/ParalaxScroller.h"
#include "core/world/SceneCommander.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "tests/core/world/WorldFixture.h"
#include "tests/support/Probe.h"

namespace {

using ::testing::ElementsAreArray;
using Names = engine::EnumTraits<WorldManager::SceneNames>;

// Journals the world's data-loaded event next to the probes' lifecycle calls.
class DataLoadedListener : public engine::Component {
protected:
    // Subscribing in Awake puts the listener in place before its object's Start, so the journal
    // can show which of the two came first.
    void Awake() override {
        WorldManager::allDataLoaded.Subscribe(this, [] { test::Probe::Journal().push_back("part.allDataLoaded"); });
    }
    // The event is static and outlives this component, so the subscription has to be removed here.
    void OnDestroy() override { WorldManager::allDataLoaded.Unsubscribe(this); }
};

class WorldAssemblyTest : public test::WorldFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        WorldFixture::RegisterComponents(registry);
        registry.Register<DataLoadedListener>("DataLoadedListener");
    }

    void SetUp() override {
        WorldFixture::SetUp();
        // Each text is a fragment without enclosing brackets, with objects separated by commas. It
        // has to be set before the world is loaded.
        partChildren["Garden"] = R"({"name": "GardenArea", "components": [{"type": "DraggablesManager", "area": "Garden"}]},
                                    {"name": "FruitBasket", "components": [{"type": "Basket"}]})";
        partChildren["Lake"] = R"({"name": "LakeArea", "components": [{"type": "DraggablesManager", "area": "Lake"}]})";
        partChildren["LumsaHouse"] = R"({"name": "Lumsa", "components": [{"type": "Tuftkin"}]})";
        // The listener and the probe sit on one object, so both of their journal entries come from
        // the same part.
        partChildren["TovrinHouse"] = R"({"name": "Late", "components": [{"type": "DataLoadedListener"},
                                          {"type": "Probe", "label": "part"}]})";
    }

    std::vector<std::string> PartNames() const { return {Names::names.begin(), Names::names.end()}; }
};

TEST_F(WorldAssemblyTest, PartsHangUnderTheSceneHolderInRequestOrderAtTheirOwnPlaces) {
    WorldManager& world = LoadWorld();
    const engine::Transform& holder = *world.sceneHolder;
    // Stops the test on a wrong count, because the loop reads eleven children by index.
    ASSERT_EQ(holder.childCount(), 11);
    for (int i = 0; i < 11; ++i) {
        const engine::Transform& part = *holder.GetChild(i);
        SCOPED_TRACE(part.object().name());
        EXPECT_EQ(part.object().name(), std::string(Names::names[i]) + "Part");
        EXPECT_EQ(part.object().GetComponent<SceneCommander>()->sceneName, static_cast<WorldManager::SceneNames>(i));
        // The parts stand 10 apart in request order, so part 4 is at x = 40.
        EXPECT_FLOAT_EQ(part.position().x, 10.0f * i);
        EXPECT_FLOAT_EQ(part.position().y, 0.0f);
        // The emptied part scene is gone.
        EXPECT_EQ(engine().scenes().GetSceneByName(std::string(Names::names[i])), nullptr);
    }
    // The loop takes its expected names from the enum itself and would not notice a reordering
    // there. This pins the fifth part to a fixed name.
    EXPECT_EQ(holder.GetChild(4)->object().GetComponent<SceneCommander>()->sceneName,
              WorldManager::SceneNames::BraskoHouse);
    const ParalaxScroller* scroller = engine().FindObjectOfType<ParalaxScroller>();
    ASSERT_EQ(scroller->sceneParts.size(), 11u);
    EXPECT_EQ(scroller->sceneParts[4]->object().name(), "BraskoHousePart");
}

TEST_F(WorldAssemblyTest, WithoutTheBootSceneItsSoundsAreRequestedBeforeTheParts) {
    LoadWorld();
    // The exact list also shows that no scene is requested twice.
    std::vector<std::string> expected{"World", "Preload"};
    for (const std::string& name : PartNames()) expected.push_back(name);
    EXPECT_THAT(loadedScenes, ElementsAreArray(expected));
}

TEST_F(WorldAssemblyTest, AfterTheBootSceneOnlyThePartsAreRequested) {
    // "Preload" is loaded before the world here, so the scenes have to be registered by hand
    // first.
    RegisterScenes();
    engine().scenes().LoadSceneAsync("Preload");
    StepUntilScenesSettled();
    // Drops the boot scene's own load, so the counts below cover only what the world requests.
    loadedScenes.clear();
    LoadWorld();
    EXPECT_EQ(CountLoads("Preload"), 0);
    EXPECT_EQ(CountLoads("TovrinHouse"), 1);
    EXPECT_EQ(allDataLoadedRaised, 1);
}

TEST_F(WorldAssemblyTest, RegistriesAreFilledWhenTheEleventhPartArrives) {
    WorldManager& world = StartWorld();
    // The frame limit turns a load that never gets on into a failure of the next check, not an
    // endless loop. Index 10 means that ten of the eleven parts are in.
    for (int frame = 0; frame < 100 && world.currentLoadingSceneIndex() < 10; ++frame) Step();
    ASSERT_EQ(world.currentLoadingSceneIndex(), 10);
    // With ten parts in, the lookups still give nothing: the registries are filled in one go at
    // the end, not part by part.
    EXPECT_EQ(world.fruitAndVegetableManager(), nullptr);
    EXPECT_EQ(world.GetTuftkins("Lumsa"), nullptr);
    EXPECT_EQ(allDataLoadedRaised, 0);

    StepUntilScenesSettled();
    ASSERT_NE(world.fruitAndVegetableManager(), nullptr);
    EXPECT_EQ(world.fruitAndVegetableManager()->object().name(), "GardenArea");
    ASSERT_NE(world.GetTuftkins("Lumsa"), nullptr);
    ASSERT_NE(world.GetBasket("FruitBasket"), nullptr);
    // The lookup goes by the registry's area, "Lake", and not by its object's name, "LakeArea".
    EXPECT_EQ(world.GetDragablesManager("Lake")->object().name(), "LakeArea");
}

TEST_F(WorldAssemblyTest, AllDataLoadedComesOnceAndBeforeTheLastPartsFirstFrame) {
    LoadWorld();
    // Extra frames give a wrongly repeated event the chance to show up in the count.
    Step(10);
    EXPECT_EQ(allDataLoadedRaised, 1);
    const std::vector<std::string>& journal = test::Probe::Journal();
    const auto loaded = std::find(journal.begin(), journal.end(), "part.allDataLoaded");
    const auto started = std::find(journal.begin(), journal.end(), "part.Start");
    ASSERT_NE(loaded, journal.end());
    ASSERT_NE(started, journal.end());
    EXPECT_LT(loaded, started);
}

TEST_F(WorldAssemblyTest, MasterVolumeFadesInOverThreeSeconds) {
    WorldManager& world = StartWorld();
    // Sets the silent starting level by hand, so that the fade has a known range from -80 to 0.
    engine::AudioSystem::Current().mixer().SetFloat("masterVolume", -80);
    // Stops in the frame in which the last part is counted, so the first reading is taken as the
    // fade begins.
    for (int frame = 0; frame < 100 && world.currentLoadingSceneIndex() < world.sceneCount(); ++frame) Step();
    EXPECT_LT(MixerValue("masterVolume"), -70);
    StepSeconds(1.5);
    // Half of the three seconds has passed, so the level is halfway from -80 to 0. The margin of 5
    // covers the frames around the start.
    EXPECT_NEAR(MixerValue("masterVolume"), -40, 5);
    StepSeconds(1.6);
    // 1.5 and 1.6 seconds make 3.1, just past the end of the fade, so the level must be exactly at
    // its target.
    EXPECT_FLOAT_EQ(MixerValue("masterVolume"), 0);
}

TEST_F(WorldAssemblyTest, LookupsByNameLogWhenNothingMatches) {
    WorldManager& world = LoadWorld();
    // Removes whatever loading logged, so the counts below come from these lookups alone.
    engine::Log::Clear();
    EXPECT_EQ(world.GetDragablesManager("Garden"), world.fruitAndVegetableManager());
    EXPECT_EQ(world.GetDragablesManager("Nowhere"), nullptr);
    EXPECT_EQ(world.GetTuftkins("Nobody"), nullptr);
    EXPECT_EQ(world.GetBasket("NoBasket"), nullptr);
    // One entry for two registry lookups: the match for "Garden" logs nothing, and only "Nowhere"
    // does.
    EXPECT_EQ(engine::Log::Count("No dragables manager found"), 1);
    EXPECT_EQ(engine::Log::Count("No Tuftkin with given name found"), 1);
    EXPECT_EQ(engine::Log::Count("No Basket with given name found"), 1);
}

}  // namespace

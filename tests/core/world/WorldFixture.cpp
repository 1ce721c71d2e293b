/*
 * Generates small JSON scenes and runs the real WorldManager on them. SetUp hooks counters to the
 * world's static events and to the engine's scene loads. A test then fills the fields that shape
 * the scenes and calls LoadWorld or StartWorld; RegisterScenes turns the fields into text at that
 * moment, so a later change does not reach the world already loaded. The remaining helpers read
 * back what happened or write keys the way the world does.
 */
#include "tests/core/world/WorldFixture.h"

#include <algorithm>

#include "core/world/WorldManagerNames.h"
#include "platform/audio/AudioSystem.h"
#include "platform/storage/SaveStore.h"
#include "tests/support/Probe.h"

namespace test {

namespace {

// The scene ring's markers stand at the outer edges of the first and the last part (10 wide).
std::string WorldScene(const std::string& objectsBefore, const std::string& scrollerFields) {
    // The texts are spliced in as they are, so their commas must fit: objectsBefore stands in
    // front of the manager and scrollerFields behind the last field of the scroller. The markers
    // follow from the parts' places: part 0 is centred on 0 and begins at -5, part 10 is centred
    // on 100 and ends at 105.
    return R"({"objects": [)" + objectsBefore + R"(
  {"name": "Manager", "components": [{"type": "WorldManager", "sceneHolder": "SceneHolder",
     "buttonCanvas": "ButtonCanvas"}, {"type": "ParalaxScroller", "sceneStart": "SceneStart",
     "sceneEnd": "SceneEnd")" + scrollerFields + R"(}, {"type": "DayNightManager"}]},
  {"name": "SceneHolder", "position": [0, -1, 0]},
  {"name": "SceneStart", "position": [-5, 0, 0]},
  {"name": "SceneEnd", "position": [105, 0, 0]},
  {"name": "ButtonCanvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "HomeButton", "components": [{"type": "Button"}]},
    {"name": "HiddenButton", "active": false, "components": [{"type": "Button"}]}]},
  {"name": "Microphone"}
]})";
}

// Ends in a comma because the "Crafts" object follows it in "Preload". The parent paths of the
// SoundPooler name the children of "Sounds" below, so both must be renamed together.
constexpr const char* kWorldSounds = R"(
  {"name": "Catalogue", "components": [{"type": "SoundClipAssets", "soundEvents": [
    {"eventName": "buttonClose", "audioClips": ["chime"], "maxInstances": 2, "mixerGroup": "SoundEffects"},
    {"eventName": "dayLoop", "audioClips": ["test_tone_440"], "mixerGroup": "Music"},
    {"eventName": "nightLoop", "audioClips": ["test_tone_440"], "mixerGroup": "Music"}]}]},
  {"name": "Sounds", "components": [{"type": "SoundPooler", "musicParent": "Sounds/Music",
     "sfxParent": "Sounds/SoundEffects", "toolsParent": "Sounds/Tools"}],
   "children": [{"name": "Music"}, {"name": "SoundEffects"}, {"name": "Tools"}]},
  {"name": "Player", "components": [{"type": "AudioPlayer", "audioMixer": "MainMixer"}]},)";

std::string PartScene(const std::string& name, int number, const std::string& children) {
    // Part number 3, for example, gets its root at [30, 0, 0]. The children are placed between the
    // brackets unchanged, so they need commas between them but none at the end.
    return R"({"objects": [{"name": ")" + name + R"(Part", "position": [)" + std::to_string(number * 10) +
           R"(, 0, 0], "components": [{"type": "SceneCommander"}], "children": [)" + children + "]}]}";
}

}  // namespace

void WorldFixture::SetUp() {
    SoundFixture::SetUp();
    // The journal is shared by all tests of the process, so entries of an earlier one would mix
    // with this test's order of events.
    Probe::Journal().clear();
    WorldManager::exitingGameEvent.Subscribe(this, [this] { ++exitingRaised; });
    WorldManager::allDataLoaded.Subscribe(this, [this] {
        ++allDataLoadedRaised;
        Probe::Journal().push_back("world.allDataLoaded");
    });
    engine().scenes().sceneLoaded.Subscribe(
        this, [this](engine::Scene& scene, engine::LoadSceneMode) { loadedScenes.push_back(scene.name()); });
}

void WorldFixture::TearDown() {
    // The world's events are static: nothing of this test may stay in them.
    WorldManager::exitingGameEvent.Unsubscribe(this);
    WorldManager::allDataLoaded.Unsubscribe(this);
    // The editor flag is global as well; a test that sets it would otherwise change how the next
    // one behaves.
    engine::Log::SetEditor(false);
    SoundFixture::TearDown();
}

void WorldFixture::RegisterComponents(engine::ComponentRegistry& registry) { Probe::Register(registry); }

void WorldFixture::RegisterScenes() {
    engine::SceneManager& scenes = engine().scenes();
    for (std::size_t i = 0; i < engine::EnumTraits<WorldManager::SceneNames>::names.size(); ++i) {
        const std::string name(engine::EnumTraits<WorldManager::SceneNames>::names[i]);
        // The index serves both as the enum value and as the part's place in the ring. Looking up
        // partChildren with [] adds an empty entry for a part the test did not mention, which
        // gives it an empty list of children.
        scenes.RegisterSceneText(name, PartScene(name, static_cast<int>(i), partChildren[name]));
    }
    const std::string sounds = preloadWithSounds ? kWorldSounds : "";
    // Starts with a comma because it continues the "Crafts" object after its name. Without the
    // store that object still exists, just with no components.
    const std::string store = preloadWithCraftStore ? R"(, "components": [{"type": "CraftsManager"}])" : "";
    scenes.RegisterSceneText("Preload", R"({"objects": [)" + sounds + R"({"name": "Crafts")" + store + "}]}");
    scenes.RegisterSceneText("MainMenu", R"({"objects": [{"name": "Menu"}]})");
}

WorldManager& WorldFixture::StartWorld() {
    RegisterScenes();
    // The instance is taken right after this load, before any part needs to be there. The returned
    // reference holds only as long as "World" stays loaded.
    LoadSceneText("World", WorldScene(worldObjectsBefore, scrollerFields));
    WorldManager* world = WorldManager::Instance();
    EXPECT_NE(world, nullptr);
    return *world;
}

WorldManager& WorldFixture::LoadWorld() {
    WorldManager& world = StartWorld();
    StepUntilScenesSettled();
    // The index equals the count once the last part has been dealt with, so a world that stopped
    // halfway is reported here and not by some later expectation.
    EXPECT_EQ(world.currentLoadingSceneIndex(), world.sceneCount());
    return world;
}

int WorldFixture::CountLoads(const std::string& sceneName) const {
    return static_cast<int>(std::count(loadedScenes.begin(), loadedScenes.end(), sceneName));
}

float WorldFixture::MixerValue(const std::string& parameter) const {
    // GetFloat reports an unknown parameter through its return value; the expectation then fails
    // and the caller gets 0.
    float decibels = 0;
    EXPECT_TRUE(engine::AudioSystem::Current().mixer().GetFloat(parameter, decibels));
    return decibels;
}

int WorldFixture::PlayingSources(const std::string& eventName) {
    const std::vector<engine::AudioSource*> pool = PoolOf(eventName);
    return static_cast<int>(std::count_if(pool.begin(), pool.end(), [](auto* s) { return s->isPlaying(); }));
}

void WorldFixture::WriteWorldKey(WorldManager& world, const std::string& key, int value) {
    // SetNewStateCached marks the change and also returns the settings to write with. As an
    // argument it runs before Write does, so the mark is set before the key exists.
    engine().saves().Write(key, value, world.SetNewStateCached());
}

bool WorldFixture::DeviceHasWorldKey(const std::string& key) {
    // Asks with the device settings, so a key that is so far only in the in-memory copy does not
    // count.
    return engine().saves().KeyExists(key, engine::SaveSettings::Device());
}

}  // namespace test

#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "tests/core/audio/SoundFixture.h"

namespace test {

// A tiny world: "World" with its manager, scroller (its scene ring from x = -5 to 105), day and
// night, scene holder (at y = -1) and button canvas, and the eleven parts, each one root
// "<Name>Part" at x = 10 * number carrying a SceneCommander and whatever children a test gives
// that part. "Preload" holds, unless told otherwise, the craft store and the sounds
// "buttonClose", "dayLoop" and "nightLoop".
class WorldFixture : public SoundFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // Children (JSON objects, comma separated) of the named part's root.
    std::map<std::string, std::string> partChildren;
    bool preloadWithSounds = true;
    // The craft store listens to the pauses and the exit, so it flushes its files there.
    bool preloadWithCraftStore = true;
    // More root objects of "World" before its manager (JSON objects, each followed by a comma),
    // and more fields of its ParalaxScroller (each preceded by a comma).
    std::string worldObjectsBefore;
    std::string scrollerFields;

    // Registers the parts, "Preload" and "MainMenu", then loads "World" and assembles it.
    WorldManager& LoadWorld();
    // Registers everything and loads "World" without stepping further.
    WorldManager& StartWorld();

    // How often each event was raised since SetUp, and the scene loads in order.
    int exitingRaised = 0;
    int allDataLoadedRaised = 0;
    std::vector<std::string> loadedScenes;

    int CountLoads(const std::string& sceneName) const;
    float MixerValue(const std::string& parameter) const;
    int PlayingSources(const std::string& eventName);
    void WriteWorldKey(WorldManager& world, const std::string& key, int value);
    bool DeviceHasWorldKey(const std::string& key);
    void RegisterScenes();
};

}  // namespace test

#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftsManager.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/HybridSeed.h"
#include "platform/storage/SaveStore.h"
#include "tests/crafting/CraftTestKinds.h"
#include "tests/support/EngineFixture.h"

namespace test {

// Writes "<name>.LoadSavedState <active|inactive>" into the probes' journal.
void JournalLoad(const engine::Component& loading);

// Picked fruit a test can put into a character's hands; it journals its loads.
class TestFruit : public Fruit {
public:
    void SetHeld(bool held) { isBeingHolded = held; }
    void LoadSavedState() override {
        JournalLoad(*this);
        Fruit::LoadSavedState();
    }
};

// A hybrid seed that journals its loads.
class TestSeed : public HybridSeed {
public:
    void LoadSavedState() override {
        JournalLoad(*this);
        HybridSeed::LoadSavedState();
    }
};

// A small world for the craft store: "World" with its manager, a camera, the event system and an
// object pooler; the eleven parts, of which the Stage has the registry "StageRegistry" with one
// TestCraftSpawner per tool kind and the chosen story starters, and the Garden its registry
// "GardenRegistry" and a basket of one place, "GardenBasket"; "Preload" with the store. The pools (copies named after the pool with
// "Crafted", "Picked" or "Taken" in front, so no copy is named like a file of the store): one per
// tool kind ("Plant", ..., "Mask") and per instrument type ("hornsInstrument", ...), "RedFruit",
// "YellowFruit", "Carrot", "Salad" and "seed". Reloads make a new engine on the same save folder.
class CraftStoreFixture : public EngineFixture {
protected:
    void SetUp() override;
    void TearDown() override;
    void RegisterComponents(engine::ComponentRegistry& registry) override;

    // Copies per pool, set before the world loads; 10 unless changed, 11 for produce, 12 for "seed".
    std::map<std::string, int> poolSizes;
    // The story starters in the world; every kind but the mask unless changed.
    std::vector<WorldManager::StorystarterName> storystartersInWorld;

    WorldManager& LoadWorld();
    // As the application going to the background and starting again.
    WorldManager& PauseAndReload();
    // As a run that ended without storing anything (killed, or the battery gone).
    WorldManager& KillAndReload();
    // The world loaded again in the same run, as the story video does.
    WorldManager& AssembleAgain();

    CraftsManager& Store();
    // A reader of what the device holds now.
    engine::SaveStore OnDisk() const;
    // The save file's keys on the device, sorted; none for a missing or damaged file.
    std::vector<std::string> KeysOnDisk(const std::string& file) const;

    // Writes through the store into the file's in-memory copy and stores it, as an earlier run would.
    template <engine::Saveable T>
    void Put(const std::string& file, const std::string& key, T&& value) {
        engine().saves().Write(key, std::forward<T>(value), file, engine::SaveSettings::Cache());
        engine().saves().Store(file);
    }
    // `count` records of the kind: sprites {"<kind><n>"} and the spawned flag; an instrument's of type strings.
    void PutRecords(WorldManager::ToolName kind, int count);
    void WriteRawSaveFile(const std::string& file, const std::string& text) const;

    // A craft made in play, as a workshop's Done hands it over.
    CraftInfoPtr Craft(WorldManager::ToolName kind, const std::string& part = "part");
    TestCraft* CraftObject(WorldManager::ToolName kind, std::size_t position);
    engine::Transform& Registry(const std::string& name);

    int allDataLoadedRaised = 0;

private:
    void RegisterScenes();
};

}  // namespace test

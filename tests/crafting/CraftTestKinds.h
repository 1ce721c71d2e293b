#pragma once
#include <string>

#include "core/objects/Basket.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/storystarters/Storystarter.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/Probe.h"

namespace test {

// A crafted kind of the tests: it keeps its craft number in its save keys, as the real kinds do,
// names the basket it may carry after itself and its number (so a carried craft finds its bowl),
// and journals its load and its leaving as "<name>.<call> <number>".
class TestCraft : public MovableObject {
public:
    int craftID = 0;

    void SetCraftID(int newID, bool isLoadingTime) override {
        craftID = newID;
        if (Basket* carrier = GetComponentInChildren<Basket>(true)) carrier->object().SetName(name() + std::to_string(newID));
        if (!isLoadingTime) CacheState();
    }
    int GetCraftID() override { return craftID; }
    void LoadSavedState() override {
        Write("LoadSavedState");
        MovableObject::LoadSavedState();
    }
    void RemoveFromTheWorld() override {
        Write("RemoveFromTheWorld");
        LeaveDraggablesManager();
    }
    void Write(const std::string& call) const {
        Probe::Journal().push_back(name() + "." + call + " " + std::to_string(craftID));
    }

protected:
    std::string SaveKeyPrefix() const override { return name() + std::to_string(craftID); }
};

// A spawner of the tests: a new craft goes into the registry above the spawner at the spawner's
// place plus one unit to the right per craft of the kind, and caches, as a spawn point would.
class TestCraftSpawner : public ToolCraftSpawner {
public:
    int spawned = 0;

    void Spawn(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool) override {
        DraggablesManager* registry = GetComponentInParent<DraggablesManager>();
        if (!spawnedObject || !registry) return;
        const engine::Vector3 at = transform().position();
        spawnedObject->transform().SetPosition({at.x + static_cast<float>(spawned++), at.y, 0});
        registry->BringObjectIn(*spawnedObject);
        spawnedObject->SetDraggablesManager(registry);
        spawnedObject->CacheState();
        toolCraftInfo->isSpawned = true;
        Probe::Journal().push_back("spawner.Spawn " + spawnedObject->name());
    }
    void LoadCraftFromInfo(MovableObject* spawnedObject, const CraftInfoPtr&, CraftSpawnPoint*) override {
        Probe::Journal().push_back("spawner.LoadCraftFromInfo " + spawnedObject->name());
    }
};

// A story starter of the tests: journals what it is told, as "<type>.SetSpecificStorystarter <load> <new>".
class TestStorystarter : public Storystarter {
public:
    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override {
        Probe::Journal().push_back(engine::EnumString(type()) + ".SetSpecificStorystarter " +
                                   std::to_string(isAtLoadTime) + " " + std::to_string(isNewCraft));
    }
};

inline void RegisterCraftTestKinds(engine::ComponentRegistry& registry) {
    registry.Register<TestCraft>("TestCraft", engine::FieldList<TestCraft>::Extending(MovableObject::Fields()));
    registry.Register<TestCraftSpawner>("TestCraftSpawner",
                                        engine::FieldList<TestCraftSpawner>::Extending(ToolCraftSpawner::Fields()));
    registry.Register<TestStorystarter>("TestStorystarter",
                                        engine::FieldList<TestStorystarter>::Extending(Storystarter::Fields()));
}

}  // namespace test

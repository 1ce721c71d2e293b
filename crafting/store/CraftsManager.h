#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

// The craft store, kept in the boot scene "Preload". It places the crafts once the world has
// assembled and then tells everyone that the world's data is loaded.
class CraftsManager : public engine::Component, public engine::SingleInstance<CraftsManager> {
public:
    static CraftsManager* Instance() { return SingleInstance::Instance(); }

    // Defined here: the world (in core) calls it, and core is linked after crafting.
    void LoadingScenesFinished() {
        if (WorldManager* world = WorldManager::Instance()) world->SetAllDataLoaded();
    }

protected:
    void Awake() override { ClaimInstance(this); }
};

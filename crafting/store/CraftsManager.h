#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

// The craft store, kept in the boot scene "Preload". It places the crafts once the world has
// assembled and then tells everyone that the world's data is loaded.
class CraftsManager : public engine::Component, public engine::SingleInstance<CraftsManager> {
public:
    static CraftsManager* Instance() { return SingleInstance::Instance(); }

    // Called by the world once its parts have arrived: places the crafts, then tells the world
    // that its data is loaded.
    void LoadingScenesFinished();

protected:
    void Awake() override { ClaimInstance(this); }
};

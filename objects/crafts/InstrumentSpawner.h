#pragma once
#include "objects/crafts/ToolCraftSpawner.h"

// The spawner of instruments: as any tool spawner, and in the editor it says when it is asked to
// place an instrument the store holds no record of.
class InstrumentSpawner : public ToolCraftSpawner {
public:
    InstrumentSpawner() { toolName = WorldManager::ToolName::Instrument; }

    void Spawn(MovableObject* spawnedObject, const CraftInfoPtr& toolCraftInfo, bool isAtLoadTime) override;
};

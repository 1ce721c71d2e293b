#pragma once
#include "objects/crafts/CraftedObject.h"

// A small character made in the tool workshop: carried, held and put down like a prop, kept by
// the craft store, with its body, ears, eyes and nose from its record.
class WeeTuftkin : public CraftedObject {
public:
    void SetCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) { TakeCraft(std::move(newCraft), spawnPoint); }
    void SpecificObjectEnabled() override;
};

#pragma once
#include "crafting/storystarters/Storystarter.h"

class SeedMachineWorld;

// The seed machine in the garden: once built, the machine shows and offers the seed waiting in it.
class SeedMachineStarter : public Storystarter {
public:
    // Set in the scene.
    engine::Ref<SeedMachineWorld> scriptSeedMachineWorld;

    static engine::FieldList<SeedMachineStarter> Fields();

    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Once the craft store has loaded the world's crafts: a built machine shows, even when no
    // seed waits in it to tell it so.
    void CheckIfBuilt();
};

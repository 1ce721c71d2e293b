/*
 * Links the saved state of the seed machine to the machine in the garden. While enabled it listens
 * for the world's data having loaded and then shows a built machine; the story starter's own
 * showing also puts the waiting seed in. Both paths may run in either order, because enabling the
 * machine a second time does nothing.
 */
#include "crafting/storystarters/SeedMachineStarter.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/SeedMachineWorld.h"
#include "platform/log/Log.h"

engine::FieldList<SeedMachineStarter> SeedMachineStarter::Fields() {
    return engine::FieldList<SeedMachineStarter>::Extending(Storystarter::Fields())
        .Add("scriptSeedMachineWorld", &SeedMachineStarter::scriptSeedMachineWorld);
}

void SeedMachineStarter::OnEnable() {
    WorldManager::allDataLoaded.Subscribe(this, [this] { CheckIfBuilt(); });
}

// Pairs with the subscription in OnEnable, whose callback holds this object's pointer.
void SeedMachineStarter::OnDisable() { WorldManager::allDataLoaded.Unsubscribe(this); }

void SeedMachineStarter::CheckIfBuilt() {
    const CraftsManager* store = CraftsManager::Instance();
    if (!store) {
        engine::Log::Error("Seed maching in world not checked if active, Crafts Manager missing");
        return;
    }
    if (store->isSeedMachineCrafted() && scriptSeedMachineWorld) scriptSeedMachineWorld->EnableMachine();
}

void SeedMachineStarter::SetSpecificStorystarter(bool /*isAtLoadTime*/, bool /*isNewCraft*/) {
    const CraftsManager* store = CraftsManager::Instance();
    if (!store || !store->isSeedMachineCrafted() || !scriptSeedMachineWorld) return;
    scriptSeedMachineWorld->EnableMachine();
    // Enabling comes first, so the machine is visible by the time its seed is placed.
    scriptSeedMachineWorld->PlaceSeed(store->GetSeedMachineSeed());
}

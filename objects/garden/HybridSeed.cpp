#include "objects/garden/HybridSeed.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/SeedMachineWorld.h"
#include "objects/garden/GardenNames.h"
#include "platform/render/SpriteRenderer.h"

engine::FieldList<HybridSeed> HybridSeed::Fields() {
    return engine::FieldList<HybridSeed>::Extending(MovableObject::Fields())
        .Add("seedType", &HybridSeed::seedType);
}

void HybridSeed::SetSeedID(int newID, bool isAtStart) {
    seedID = newID;
    if (isAtStart) isSeedInMachine = false;
    else CacheState();
}

bool HybridSeed::TryRemovingFromWorld() {
    if (isSeedInMachine) return false;
    isSeedRemoved = true;
    LeaveDraggablesManager();
    if (CraftsManager* store = CraftsManager::Instance()) store->RemoveSeed(*this);
    return true;
}

void HybridSeed::SetSeedImage(const engine::SpritePtr& seedSprite, bool isInMachine) {
    // Asked before the seed's first enabling too, so the renderer is looked up here.
    if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->sprite = seedSprite;
    isSeedInMachine = isInMachine;
    isSeedRemoved = false;
}

void HybridSeed::BringObjectInFront() {
    MovableObject::BringObjectInFront();
    if (!isSeedInMachine) return;
    // Still in the machine while the store takes it, so its eviction never picks this seed.
    if (scriptSeedMachine) scriptSeedMachine->TakeSeed(*this);
    isSeedInMachine = false;
}

void HybridSeed::LoadSavedState() {
    if (isSeedInMachine) return;
    MovableObject::LoadSavedState();
}

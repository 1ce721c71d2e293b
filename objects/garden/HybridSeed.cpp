#include "objects/garden/HybridSeed.h"

#include "crafting/store/CraftsManager.h"
#include "objects/garden/GardenNames.h"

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

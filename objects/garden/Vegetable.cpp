/*
 * Gives a harvested vegetable its store number and takes it out of the world on eviction, as Fruit
 * does.
 */
#include "objects/garden/Vegetable.h"

#include "crafting/store/CraftsManager.h"
#include "objects/garden/GardenNames.h"
#include "objects/garden/PickedProduce.h"

engine::FieldList<Vegetable> Vegetable::Fields() {
    return engine::FieldList<Vegetable>::Extending(MovableObject::Fields()).Add("vegeType", &Vegetable::vegeType);
}

void Vegetable::SetVegeID(int newID, bool isAtStart) {
    vegeID = newID;
    if (isAtStart) isPicked = true;
    else CacheState();
}

bool Vegetable::TryRemovingFromWorld() {
    // Refused before anything changes, so a held vegetable keeps its flag, its registry and its
    // place in the store's list.
    if (IsBeingHolded()) return false;
    isVegeRemoved = true;
    TakeProduceOutOfWorld(*this);
    if (CraftsManager* store = CraftsManager::Instance()) store->RemoveVege(*this);
    return true;
}

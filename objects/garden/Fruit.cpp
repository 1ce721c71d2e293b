/*
 * Gives picked fruit its store number and lets the craft store evict it, unless a character holds
 * it.
 */
#include "objects/garden/Fruit.h"

#include "crafting/store/CraftsManager.h"
#include "objects/garden/GardenNames.h"
#include "objects/garden/PickedProduce.h"

engine::FieldList<Fruit> Fruit::Fields() {
    return engine::FieldList<Fruit>::Extending(MovableObject::Fields()).Add("fruitType", &Fruit::fruitType);
}

void Fruit::SetFruitID(int newID, bool isAtStart) {
    // Set before CacheState, because SaveKeyPrefix builds the key from it: number 3 ends the
    // prefix in "3".
    fruitID = newID;
    if (isAtStart) isFruitPicked = true;
    else CacheState();
}

bool Fruit::TryRemovingFromWorld() {
    if (IsBeingHolded()) return false;
    isFruitRemoved = true;
    TakeProduceOutOfWorld(*this);
    if (CraftsManager* store = CraftsManager::Instance()) store->RemoveFruit(*this);
    return true;
}

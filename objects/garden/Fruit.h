#pragma once
#include <string>

#include "core/objects/MovableObject.h"
#include "objects/garden/FruitTree.h"

// Fruit picked from a fruit tree: a pooled prop that the craft store lists per kind from its first
// touch, numbers by its place in the list (its fruit number, part of its save keys) and evicts
// above the list's cap.
class Fruit : public MovableObject {
public:
    FruitTree::Type fruitType = FruitTree::Type::RedFruit;
    int fruitID = 0;
    bool isFruitPicked = false;
    // Out of the store: nothing to save.
    bool isFruitRemoved = false;

    static engine::FieldList<Fruit> Fields();

    // The store numbers it; while the store restores saved fruit it counts as picked, otherwise it
    // caches its state under the new number.
    void SetFruitID(int newID, bool isAtStart);
    // For the store's eviction: false, doing nothing, while a character holds it; otherwise it
    // leaves the world and the store's list, and true.
    bool TryRemovingFromWorld();

protected:
    std::string SaveKeyPrefix() const override { return name() + std::to_string(fruitID); }
};

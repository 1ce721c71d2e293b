#pragma once
#include <string>

#include "core/objects/MovableObject.h"
#include "objects/garden/Seed.h"

// A vegetable harvested from a seed hole: the twin of Fruit, listed per seed kind.
class Vegetable : public MovableObject {
public:
    Seed::Type vegeType = Seed::Type::RedRoot;
    int vegeID = 0;
    bool isPicked = false;
    // Out of the store: nothing to save.
    bool isVegeRemoved = false;

    static engine::FieldList<Vegetable> Fields();

    // As Fruit::SetFruitID.
    void SetVegeID(int newID, bool isAtStart);
    // As Fruit::TryRemovingFromWorld.
    bool TryRemovingFromWorld();

protected:
    std::string SaveKeyPrefix() const override { return name() + std::to_string(vegeID); }
};

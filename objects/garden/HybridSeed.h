#pragma once
#include <string>

#include "core/objects/MovableObject.h"
#include "objects/garden/Seed.h"

// A seed the seed machine made: it waits in the machine until a child takes it out; from then on
// the craft store lists it (its seed number is its place in the list) until it is planted or
// evicted.
class HybridSeed : public MovableObject {
public:
    Seed::Type seedType = Seed::Type::RedYellow;
    int seedID = 0;
    bool isSeedInMachine = false;
    bool isSeedRemoved = false;

    static engine::FieldList<HybridSeed> Fields();

    // The store numbers it; while the store restores saved seeds it counts as out of the machine,
    // otherwise it caches its state under the new number.
    void SetSeedID(int newID, bool isAtStart);
    // For the store's eviction: false, doing nothing, while it waits in the machine; otherwise it
    // leaves the world and the store's list, and true.
    bool TryRemovingFromWorld();

protected:
    std::string SaveKeyPrefix() const override { return name() + std::to_string(seedID); }
};

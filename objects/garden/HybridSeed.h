#pragma once
#include <string>

#include "core/objects/MovableObject.h"
#include "objects/garden/Seed.h"
#include "platform/render/Sprite.h"

class SeedMachineWorld;

// A seed the seed machine made: it waits in the machine until a child takes it out; from then on
// the craft store lists it (its seed number is its place in the list) until it is planted or
// evicted.
class HybridSeed : public MovableObject {
public:
    Seed::Type seedType = Seed::Type::RedYellow;
    int seedID = 0;
    bool isSeedInMachine = false;
    bool isSeedRemoved = false;
    // The world's seed machine; it sets itself when it offers the seed.
    engine::Ref<SeedMachineWorld> scriptSeedMachine;

    static engine::FieldList<HybridSeed> Fields();

    // The store numbers it; while the store restores saved seeds it counts as out of the machine,
    // otherwise it caches its state under the new number.
    void SetSeedID(int newID, bool isAtStart);
    // For the store's eviction: false, doing nothing, while it waits in the machine; otherwise it
    // leaves the world and the store's list, and true.
    bool TryRemovingFromWorld();
    // The picture of its kind; the machine shows it waiting inside (true), a loaded seed lies out.
    void SetSeedImage(const engine::SpritePtr& seedSprite, bool isInMachine);

    // The first touch of a seed waiting in the machine takes it out: the store lists it from then.
    void BringObjectInFront() override;
    // A seed waiting in the machine is the machine's record, not a saved object: it stays there.
    void LoadSavedState() override;

protected:
    std::string SaveKeyPrefix() const override { return name() + std::to_string(seedID); }
};

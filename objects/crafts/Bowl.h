#pragma once
#include "objects/crafts/CraftedObject.h"
#include "platform/core/Ref.h"

class BasketCarrier;

namespace engine {
class Collider2D;
}

// A crafted bowl: characters carry it, it never goes into a basket itself, and it carries props
// in a basket of its own, named after the bowl and its number so that what it carries finds it
// again at load.
class Bowl : public CraftedObject {
public:
    Bowl() { savesCarriedState = false; }

    engine::Ref<BasketCarrier> carrier;

    static engine::FieldList<Bowl> Fields();

    void Initialize() override;
    void SetCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) { TakeCraft(std::move(newCraft), spawnPoint); }
    // On every move: the character under the bowl hears that it hovers, and the one it left that
    // it has gone; no basket is looked for.
    void WhileDragging() override;
    // The first collider on "Holder" tagged "Tuftkin" under the bowl; none without one.
    engine::Collider2D* GetTuftkinCollider();
    void LoadSavedState() override;

protected:
    void CraftNumberChanged(bool isLoadingTime) override;
    // The carrier first tips out whatever it carries.
    void LeaveWithOwnParts() override;

private:
    void NameCarrier();
};

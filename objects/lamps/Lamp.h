#pragma once
#include "objects/crafts/CraftedObject.h"
#include "platform/core/Ref.h"

class LightSwitch;

// A crafted lamp: wherever it is put (outside, in water, in a house, or lifted), its switch uses
// the bulb that suits the place; its switch's keys follow the lamp's number.
class Lamp : public CraftedObject {
public:
    // Found among the lamp's children when it starts.
    engine::Ref<LightSwitch> lampSwitch;

    void Initialize() override;
    void SetCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) { TakeCraft(std::move(newCraft), spawnPoint); }
    // Also dark again, whatever an earlier craft of this copy left lit.
    void LookAsTemplate() override;

    void PlaceObjectInWater(StandingArea* standingPlace) override;
    void PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) override;
    void PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) override;
    void BringObjectInFront() override;

protected:
    void CraftNumberChanged(bool isLoadingTime) override;

private:
    LightSwitch* FindSwitch();
    void ShineFrom(WorldManager::LayerNames layer);
};

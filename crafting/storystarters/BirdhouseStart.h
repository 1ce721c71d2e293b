#pragma once
#include "crafting/storystarters/Storystarter.h"

class Birdhouse;

// The birdhouse in the garden: its part renderers (set in the scene) show the record's sprites,
// and the bird appears once it is built.
class BirdhouseStart : public Storystarter {
public:
    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;

protected:
    void OnEnable() override;

private:
    // The prop as a birdhouse, found when enabled.
    engine::Ref<Birdhouse> birdhouse;
};

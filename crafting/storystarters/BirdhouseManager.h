#pragma once
#include "crafting/storystarters/StorystarterManager.h"

// The birdhouse's workshop: four slot steps (house, lamp, wheel, bird); the record is the four
// slot pictures with their places on the stage.
class BirdhouseManager : public StorystarterManager {
public:
    void ClearCustomArea() override {}

protected:
    void AdvanceToActivePart(int previousPart) override { MoveSlotStep(previousPart); }
    void HandOverRecord(CraftsManager& store) override;
    void PlayDoneSound() override;
};

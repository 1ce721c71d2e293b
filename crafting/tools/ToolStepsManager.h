#pragma once
#include <string>
#include <vector>

#include "crafting/tools/ToolManager.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

// The step machine the six workshop kinds share: each step shows its own shelf (the step's group)
// and has its placement sound; every step change but Done plays "nextButtonPlant", and Done hands
// the record over with the kind's Done sound. A slot step activates its slot (the kind's snapAreas
// in step order); a kind of slots only marks its last step so a part placed there shows Next with
// its star, while on a free step the base shows it while a part is placed.
class ToolStepsManager : public ToolManager {
public:
    // The current step, counted from 0; each kind reads it as its own CurrentPart.
    int activeStepIndex() const { return activeStep_; }

protected:
    static constexpr int kNoFreeStep = -1;

    // A kind with a free step (parts placed freely on a base) has it last.
    ToolStepsManager(WorldManager::ToolName kind, std::vector<std::string> stepSounds, const char* doneSound,
                     int freeStep = kNoFreeStep)
        : ToolManager(kind), stepSounds_(std::move(stepSounds)), doneSound_(doneSound), freeStep_(freeStep) {}

    // The shelves of the steps, in step order.
    virtual std::vector<engine::Object*> StepGroups() const = 0;
    // The sound of a part placed in the current step; none for a step without one.
    virtual std::string PlacementSound() const;
    // Just before the step after `step` starts; the instrument swaps its type image here.
    virtual void BeforeNextStep(int /*step*/) {}
    // What a kind clears beyond the shelves.
    virtual void ClearKindStage() {}
    // Readies the base of the free step from the last slot's part.
    virtual void PrepareFreeStep() {}

    void StartTileMaking() override;
    void GoToNextStep() override;
    void ClearTheStage() override;
    void WhenPartPlaced() override;

    // The baseSprites images in order, for the records built from them.
    std::vector<const engine::Image*> BaseSpriteImages() const;
    int lastStep() const { return static_cast<int>(stepSounds_.size()) - 1; }

private:
    void ShowOnlyGroup(int step);
    void NextSlotStep();
    void EnterFreeStep();
    // The slot of that step becomes the current one, active.
    void ActivateSlot(int step);
    void DeactivateCurrentSlot();

    std::vector<std::string> stepSounds_;
    const char* doneSound_;
    int freeStep_;
    int activeStep_ = 0;
};

/*
 * Moves a workshop from step to step by the index activeStep_, which picks the shelf to show, the
 * slot to activate and the placement sound. GoToNextStep finishes the craft, enters the free step
 * or moves to the next slot. Both moves change activeStep_ only in their last line, so the hooks
 * they call still see the step being left. StartTileMaking sets the index back to 0; ClearTheStage
 * leaves it as it is.
 */
#include "crafting/tools/ToolStepsManager.h"

#include "core/audio/AudioManager.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kNextSound = "nextButtonPlant";
}  // namespace

void ToolStepsManager::StartTileMaking() {
    activeStep_ = 0;
    ActivateSlot(0);
    ShowOnlyGroup(0);
}

void ToolStepsManager::GoToNextStep() {
    if (activeStep_ >= lastStep()) {
        FinishCraft(doneSound_);
        return;
    }
    // Without a free step freeStep_ is -1, which activeStep_ + 1 can't equal, so such a kind moves
    // through slots only.
    if (activeStep_ + 1 == freeStep_) EnterFreeStep();
    else NextSlotStep();
}

void ToolStepsManager::NextSlotStep() {
    const int next = activeStep_ + 1;
    ShowOnlyGroup(next);
    // With four step sounds lastStep() is 3, so the flag is set on the move from step 2 to step 3,
    // before that slot becomes active.
    if (next == lastStep() && freeStep_ == kNoFreeStep) hasReachedFinalStep = true;
    BeforeNextStep(activeStep_);
    DeactivateCurrentSlot();
    ActivateSlot(next);
    ToggleNextStepButton(false, false);
    AudioManager::PlaySound(kNextSound, nullptr);
    activeStep_ = next;
}

void ToolStepsManager::EnterFreeStep() {
    DeactivateCurrentSlot();
    ToggleNextStepButton(false, false);
    ShowOnlyGroup(activeStep_ + 1);
    PrepareFreeStep();
    AudioManager::PlaySound(kNextSound, nullptr);
    ++activeStep_;
}

void ToolStepsManager::ActivateSlot(int step) {
    const auto index = static_cast<std::size_t>(step);
    // A step past the end of snapAreas has no slot: currentSnapArea becomes null and
    // DeactivateCurrentSlot then does nothing.
    currentSnapArea = index < snapAreas.size() ? snapAreas[index] : nullptr;
    if (currentSnapArea) currentSnapArea->ToggleAreaActive(true);
}

void ToolStepsManager::DeactivateCurrentSlot() {
    if (currentSnapArea) currentSnapArea->ToggleAreaActive(false);
}

void ToolStepsManager::ClearTheStage() {
    // No group has index -1, so this hides every shelf.
    ShowOnlyGroup(-1);
    hasReachedFinalStep = false;
    ClearKindStage();
}

void ToolStepsManager::WhenPartPlaced() {
    const std::string sound = PlacementSound();
    // Played at the listening point: the workshop's objects stand far from the camera's place.
    if (!sound.empty()) AudioManager::PlayRandomSound(sound, nullptr);
}

std::string ToolStepsManager::PlacementSound() const {
    const auto step = static_cast<std::size_t>(activeStep_);
    return step < stepSounds_.size() ? stepSounds_[step] : std::string();
}

void ToolStepsManager::ShowOnlyGroup(int step) {
    const std::vector<engine::Object*> groups = StepGroups();
    for (std::size_t i = 0; i < groups.size(); ++i)
        if (groups[i]) groups[i]->SetActive(static_cast<int>(i) == step);
}

std::vector<const engine::Image*> ToolStepsManager::BaseSpriteImages() const {
    std::vector<const engine::Image*> images;
    for (const engine::Ref<engine::Image>& image : baseSprites) images.push_back(image.Get());
    return images;
}

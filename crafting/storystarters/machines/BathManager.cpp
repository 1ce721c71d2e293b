/*
 * Adds a second stage to the shared machine flow. When the last part is on, MachineCrafted opens
 * the handle's shelf and slot instead of showing Finish, and only HandlePlaced brings the button
 * up. Finishing and clearing then go through the base class, with the handle checked and reset
 * here because the base counts only machineParts.
 */
#include "crafting/storystarters/machines/BathManager.h"

#include "core/audio/AudioManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/machines/BathHandle.h"
#include "crafting/storystarters/machines/BathHandleSnapArea.h"
#include "platform/scene/Object.h"

namespace {
constexpr const char* kPlaceSound = "toolBath_placePiece";
}

engine::FieldList<BathManager> BathManager::Fields() {
    return engine::FieldList<BathManager>::Extending(StorystarterMachineManager::Fields())
        .Add("handleScrollView", &BathManager::handleScrollView)
        .Add("scriptHandleSnapArea", &BathManager::scriptHandleSnapArea)
        .Add("handlePart", &BathManager::handlePart);
}

void BathManager::MachineCrafted() {
    if (handleScrollView) handleScrollView->SetActive(true);
    if (BathHandleSnapArea* slot = scriptHandleSnapArea.Get()) {
        slot->ToggleAreaActive(true);
        slot->ShowPlaceholder(true);
    }
}

void BathManager::PickHandle() {
    // ReleaseHandle switches the slot off, so each new try has to switch it on again.
    if (BathHandleSnapArea* slot = scriptHandleSnapArea.Get()) slot->ToggleAreaActive(true);
}

void BathManager::HandlePlaced() {
    if (BathHandleSnapArea* slot = scriptHandleSnapArea.Get()) slot->ShowHandle();
    ShowFinishButton(true);
}

void BathManager::ReleaseHandle() {
    if (BathHandleSnapArea* slot = scriptHandleSnapArea.Get()) slot->ToggleAreaActive(false);
}

bool BathManager::IsHandleInsideArea(const engine::Object& ghost) const {
    const BathHandleSnapArea* slot = scriptHandleSnapArea.Get();
    return slot && slot->IsGhostInside(ghost);
}

void BathManager::FinishMachineButtonPressed() {
    const BathHandle* handle = handlePart.Get();
    // The parts count can be full while the handle is still on its shelf, so its own flag is
    // checked too.
    if (!IsMachineComplete() || !handle || !handle->isPlaced) return;
    FinishMachine([](CraftsManager& store) {
        // Building the bath again leaves the store as it is, but FinishMachine still plays the
        // done sound and exits.
        if (!store.isBathCrafted()) store.MakeBath();
    });
}

void BathManager::ClearSpecificMachine() {
    if (handleScrollView) handleScrollView->SetActive(false);
    // This clears isPlaced, so a handle from an earlier build cannot satisfy the Finish check.
    if (BathHandle* handle = handlePart.Get()) handle->ResetPart();
    if (BathHandleSnapArea* slot = scriptHandleSnapArea.Get()) slot->ClearTheStage();
}

bool BathManager::IsPartBeingDragged() const {
    const BathHandle* handle = handlePart.Get();
    // Without the handle here, Back could clear the workshop while a finger still carries it.
    return StorystarterMachineManager::IsPartBeingDragged() || (handle && handle->IsDragged());
}

void BathPart::AddingSpecificPart() { AudioManager::PlayRandomSound(kPlaceSound, &transform()); }

/*
 * Finishes the jump pillow without a stage of its own: the last tile shows Finish, and pressing it
 * tells the store each time.
 */
#include "crafting/storystarters/machines/JumpPillowMachine.h"

#include "core/audio/AudioManager.h"
#include "crafting/store/CraftsManager.h"

namespace {
constexpr const char* kTileSound = "toolJumpPillow_placePiece";
}

void JumpPillowManager::MachineCrafted() { ShowFinishButton(true); }

void JumpPillowManager::FinishMachineButtonPressed() {
    if (!IsMachineComplete()) return;
    FinishMachine([](CraftsManager& store) { store.MakeJumpPillow(); });
}

engine::FieldList<JumpPillowPart> JumpPillowPart::Fields() {
    return engine::FieldList<JumpPillowPart>::Extending(MachinePart::Fields()).Add("partName", &JumpPillowPart::partName);
}

void JumpPillowPart::AddingSpecificPart() {
    // The tile's number picks the clip, so Tile1 plays index 0 and Tile7 index 6; reordering the
    // names changes the sounds.
    AudioManager::PlaySound(kTileSound, static_cast<int>(partName), &transform());
}

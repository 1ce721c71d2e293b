/*
 * Carries a free part through its drag: lifting takes it off the base, dropping hands it to the
 * base, and a stage copy then decides from its twin's contacts whether it stays. Placement takes
 * two steps, PlacePart to move the copy and its twin, then IsPartPlaced to test what the twin
 * touches there. Both drop the old links first, so connectedParts describes the latest position.
 */
#include "crafting/tools/parts/ToolSnapPart.h"

#include "core/audio/AudioManager.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/BaseSnapArea.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/tools/parts/PartLinks.h"
#include "crafting/tools/parts/SpriteTwin.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kFailSound = "partPlaced_fail";
}  // namespace

void ToolSnapPart::Awake() {
    FreePart::Awake();
    scriptToolManager = ToolManager::OfScene(object());
    scriptBaseSnapArea = InSameScene<BaseSnapArea>(object());
    toolPartImage = GetComponent<engine::Image>();
}

bool ToolSnapPart::MayBeLifted() const { return scriptToolManager && scriptToolManager->numberOfPartsDragged() == 0; }

void ToolSnapPart::Lift() {
    // A placed part leaves the base while it still has its twin; the twin's collider goes off
    // next, before the reference to it is cleared.
    if (isPlaced) RemovePart();
    if (ToolPartPointer* twin = scriptToolPartPointer.Get()) {
        twin->ToggleColliderActive(false);
        scriptToolPartPointer = nullptr;
    }
    scriptToolManager->TogglePartDragging(true);
}

void ToolSnapPart::Drop(const engine::PointerEventData& releasedFinger) {
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->PlaceToolPartOnBase(releasedFinger, *toolPartImage, *this);
    // The drag is reported as over after the base has dealt with the drop, and also when there is
    // no base.
    if (ToolManager* manager = scriptToolManager.Get()) manager->TogglePartDragging(false);
}

void ToolSnapPart::PlacePart(const engine::PointerEventData& releasedFinger) {
    ToolPartPointer* twin = scriptToolPartPointer.Get();
    if (!MoveToFinger(releasedFinger, twin ? &twin->transform() : nullptr)) return;
    isConnectedToBase = false;
    Unlink();
}

bool ToolSnapPart::IsPartPlaced(const engine::Image& sourceImage, bool draggedPartIsOnStage) {
    partIsOnStage = draggedPartIsOnStage;
    // Only what the twin touches now counts, also where the release point could not be placed.
    isConnectedToBase = false;
    Unlink();
    const std::vector<engine::Collider2D*> touching =
        scriptToolPartPointer ? scriptToolPartPointer->GetTouchingColliders() : std::vector<engine::Collider2D*>{};
    const SpriteTwin::Holds<ToolSnapPart> holds = SpriteTwin::HoldsOf(touching, &ToolPartPointer::toolPartPointer, *this);
    isConnectedToBase = holds.base;
    // A twin touching one placed part but not the base gives one link and leaves isConnectedToBase
    // false; the part still holds the copy.
    for (ToolSnapPart* other : holds.placedParts) PartLinks::Link(*this, *other, &ToolSnapPart::connectedParts);
    if (holds.any()) {
        isPlaced = true;
        ShowPicture(sourceImage);
        partIsOnStage = true;
        return true;
    }
    // A part moved on the stage to where it cannot stay is simply gone.
    if (!partIsOnStage) AudioManager::PlaySound(kFailSound, &transform());
    // The flag has served to choose the sound by now: false from the shelf sounds the fail, true
    // from the stage stays silent.
    partIsOnStage = false;
    return false;
}

void ToolSnapPart::RemovePart() {
    isPlaced = false;
    HidePicture();
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->RemoveToolPartFromBase();
    isConnectedToBase = false;
    Unlink();
}

void ToolSnapPart::ResetPart() {
    isPlaced = false;
    isConnectedToBase = false;
    if (BaseSnapArea* base = scriptBaseSnapArea.Get()) base->RemoveToolPartFromBase();
    HidePicture();
}

void ToolSnapPart::Unlink() { PartLinks::Unlink(*this, &ToolSnapPart::connectedParts); }

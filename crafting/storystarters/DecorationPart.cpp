/*
 * Carries a decoration from finger to stage and decides whether it holds. A dropped part gives its
 * picture to the DecorationArea, which calls PlaceDecoration on a free copy and, a physics step
 * later, IsDecoPlaced on the same copy. Links between touching decorations are kept on both sides
 * and rebuilt by each test.
 */
#include "crafting/storystarters/DecorationPart.h"

#include <string>

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/DecorationPointer.h"
#include "crafting/storystarters/FreeStepController.h"
#include "crafting/tools/parts/InSameScene.h"
#include "crafting/tools/parts/PartLinks.h"
#include "crafting/tools/parts/SpriteTwin.h"
#include "platform/ui/Image.h"

void DecorationPart::Awake() {
    FreePart::Awake();
    scriptStorystarterManager = FreeStepController::OfScene(object());
    scriptDecorationArea = InSameScene<DecorationArea>(object());
    decorationPartImage = GetComponent<engine::Image>();
}

engine::SpritePtr DecorationPart::GetSprite() const { return decorationPartImage ? decorationPartImage->sprite : nullptr; }

void DecorationPart::Lift() {
    // Lifting a placed copy frees it first, so it can serve the drop that follows. With ten copies
    // all placed, the lifted one is the only free copy.
    if (isPlaced) RemoveDecoration();
    if (DecorationPointer* twin = decorationPointer.Get()) {
        twin->ToggleColliderActive(false);
        decorationPointer = nullptr;
    }
}

void DecorationPart::Drop(const engine::PointerEventData& releasedFinger) {
    // This part is only the source of the picture; the area picks the copy that is placed.
    if (DecorationArea* area = scriptDecorationArea.Get()) area->PlaceDecoration(releasedFinger, *decorationPartImage);
}

void DecorationPart::PlaceDecoration(const engine::PointerEventData& releasedFinger) {
    DecorationPointer* twin = decorationPointer.Get();
    // When the point cannot be found, the area's test still runs, with the twin where it already
    // was.
    if (!MoveToFinger(releasedFinger, twin ? &twin->transform() : nullptr)) return;
    // A tool whose enum name is X plays "toolX_placeDecoration", so renaming an enum value also
    // changes the sound looked up.
    if (const FreeStepController* manager = scriptStorystarterManager.Get())
        AudioManager::PlayRandomSound("tool" + std::string(engine::EnumName(manager->GetStorystarterTool())) + "_placeDecoration",
                                      &transform());
    isConnectedToBase = false;
    Unlink();
}

bool DecorationPart::IsDecoPlaced(const engine::Image& sourceImage) {
    // Only what the twin touches now counts, also where the release point could not be placed.
    isConnectedToBase = false;
    Unlink();
    const std::vector<engine::Collider2D*> touching =
        decorationPointer ? decorationPointer->GetTouchingColliders() : std::vector<engine::Collider2D*>{};
    const SpriteTwin::Holds<DecorationPart> holds = SpriteTwin::HoldsOf(touching, &DecorationPointer::decoPartPointer, *this);
    isConnectedToBase = holds.base;
    // A twin touching "Base" and two placed decorations, and no edge, sets isConnectedToBase and
    // links both neighbours.
    for (DecorationPart* other : holds.placedParts) PartLinks::Link(*this, *other, &DecorationPart::connectedBalloons);
    if (!holds.any()) return false;
    // From here the area's record getters include this copy; the area raises its count when this
    // returns true.
    isPlaced = true;
    ShowPicture(sourceImage);
    return true;
}

void DecorationPart::RemoveDecoration() {
    // Cleared before the area is told, so the copy no longer counts as placed once it is back in
    // the pool.
    isPlaced = false;
    HidePicture();
    if (DecorationArea* area = scriptDecorationArea.Get()) area->RemoveDecorationFromBase(*this);
    isConnectedToBase = false;
    Unlink();
}

void DecorationPart::Unlink() { PartLinks::Unlink(*this, &DecorationPart::connectedBalloons); }

/*
 * Rebuilds the stage microphone from its saved record: horn pictures are made from the record's
 * sprites and positions, the prop is shown, and its sing place is opened. The base class then
 * frees and returns the prop when the craft is new, calling back here to send the singer away
 * first.
 */
#include "crafting/storystarters/MicrophoneStart.h"

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/RecordParts.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr engine::Vector3 kHornScale{1, 1, 0};
}  // namespace

engine::FieldList<MicrophoneStart> MicrophoneStart::Fields() {
    return engine::FieldList<MicrophoneStart>::Extending(Storystarter::Fields())
        .Add("hornParentObject", &MicrophoneStart::hornParentObject);
}

void MicrophoneStart::OnEnable() {
    singHotSpot = scriptMovableObject ? scriptMovableObject->GetComponentInChildren<TuftkinHotSpot>(true) : nullptr;
}

void MicrophoneStart::SetSpecificStorystarter(bool /*isAtLoadTime*/, bool isNewCraft) {
    CraftsManager* store = CraftsManager::Instance();
    const CraftInfoPtr record = store ? store->GetStoryStarter(typeName) : nullptr;
    if (!record) return;
    // The horns of the last showing go back to the pool first, otherwise a second visit would add
    // the new ones on top of them.
    horns_.ReturnAll();
    if (hornParentObject) {
        // The horns are given the sorting order of the renderer found from their parent upwards,
        // or 0 when there is none.
        const auto* stand = hornParentObject->GetComponentInParent<engine::SpriteRenderer>();
        horns_.Make(RecordParts::Sprites(*store, typeName, *record), RecordParts::GamePositions(*record),
                    *hornParentObject, kHornScale, stand ? stand->sortingOrder : 0);
    }
    // The base list is refilled after making, so it refers to the horns now shown.
    storystarterParts = horns_.parts();
    SwitchOnAllSprites();
    if (singHotSpot) singHotSpot->ToggleAreaActive(true);
    ShowPropBuilt(isNewCraft);
}

void MicrophoneStart::FreePropForNewBuild(MovableObject& /*prop*/) {
    // An unoccupied place or an empty occupant reference both mean there is nobody to send away.
    Tuftkin* singer = singHotSpot && singHotSpot->isBeingOccupied ? singHotSpot->occupiedBy.Get() : nullptr;
    if (!singer) return;
    singer->RemoveFromMicrophone();
    singer->RemovedFromHotSpot();
}

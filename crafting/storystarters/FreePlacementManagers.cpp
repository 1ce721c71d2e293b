/*
 * Drives the free-placement step of three workshops. Advancing closes the base's slot and swaps
 * the shelves; for balloon and sand sculpture it also turns the chosen base into a collider, which
 * the decorations' overlap test needs. Handing over packs the area's sprites and positions into a
 * CraftInfo and passes it to the store. DecorationStepsManager holds the shared flow, with the
 * store call and done sound left to its two kinds, while MicrophoneManager works on a HornArea
 * instead.
 */
#include "crafting/storystarters/FreePlacementManagers.h"

#include "core/audio/AudioManager.h"
#include "crafting/store/CraftInfo.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/HornArea.h"
#include "crafting/storystarters/StorystarterPartSnapArea.h"
#include "platform/physics/EdgeCollider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kMicrophoneDoneSound = "toolMicrophone_buttonDone";

// The dummy stands where the start page is, so the places measured by it match the workshop's view.
void FollowStartPage(const engine::Ref<engine::Object>& dummy, const engine::Ref<engine::Canvas>& startPage) {
    if (dummy && startPage) dummy->transform().SetPosition(startPage->transform().position());
}

template <class T>
void Enable(const engine::Ref<T>& component, bool isEnabled) {
    if (component) component->SetEnabled(isEnabled);
}

// Leaving the base's slot: it takes no more parts and keeps the chosen base.
void LeaveSlotStep(const StorystarterManager& manager) {
    if (StorystarterPartSnapArea* slot = manager.currentSnapArea.Get()) slot->ToggleAreaActive(false);
}
}  // namespace

// Each kind's list extends its parent's, so BalloonManager's holds the StorystarterManager fields,
// these three and its own dummy.
engine::FieldList<DecorationStepsManager> DecorationStepsManager::Fields() {
    return engine::FieldList<DecorationStepsManager>::Extending(StorystarterManager::Fields())
        .Add("scriptDecorationArea", &DecorationStepsManager::scriptDecorationArea)
        .Add("stageEdgeCollider", &DecorationStepsManager::stageEdgeCollider)
        .Add("baseCollider", &DecorationStepsManager::baseCollider);
}

void DecorationStepsManager::AdvanceToActivePart(int previousPart) {
    LeaveSlotStep(*this);
    // The shape comes from the picture held by the slot, so a base has to be chosen before this
    // step. The slot was only switched off above and still holds it.
    TakeBaseShape();
    ShowShelf(previousPart, false);
    ShowShelf(activePartIndex(), true);
    // The edge collider is on only during the decoration step; ClearCustomArea turns it off again.
    Enable(stageEdgeCollider, true);
}

void DecorationStepsManager::TakeBaseShape() {
    const StorystarterPartSnapArea* slot = currentSnapArea.Get();
    const engine::Image* chosen = slot ? slot->stagePartImage.Get() : nullptr;
    engine::PolygonCollider2D* base = baseCollider.Get();
    // With no slot, picture or collider, the base collider stays as it was.
    if (!base || !chosen || !chosen->sprite) return;
    if (auto* renderer = base->GetComponent<engine::SpriteRenderer>()) renderer->sprite = chosen->sprite;
    base->SetEnabled(true);
    // The collider must follow the chosen sprite, since drops are tested against this outline; an
    // earlier base's paths would hold decorations in the wrong places.
    base->SetPathsFromSprite(*chosen->sprite);
}

void DecorationStepsManager::HandOverRecord(CraftsManager& store) {
    const DecorationArea* area = scriptDecorationArea.Get();
    if (!area) return;
    // Passing true puts the base's position first, in line with the base sprite at entry 0.
    // Without it every decoration would take its neighbour's place in the record.
    ChangeInStore(store, std::make_shared<CraftInfo>(area->GetDecorationSprites(), area->GetDecorationPositions(true)));
}

// With no object: the workshop's scene unloads right after.
void DecorationStepsManager::PlayDoneSound() { AudioManager::PlaySound(DoneSound(), nullptr); }

void DecorationStepsManager::ClearCustomArea() {
    // The stage is emptied before its colliders go off; the next entry into the decoration step
    // turns them on again with a freshly taken base shape.
    if (DecorationArea* area = scriptDecorationArea.Get()) area->ClearTheStage();
    Enable(stageEdgeCollider, false);
    Enable(baseCollider, false);
}

engine::FieldList<BalloonManager> BalloonManager::Fields() {
    return engine::FieldList<BalloonManager>::Extending(DecorationStepsManager::Fields())
        .Add("ballonDummy", &BalloonManager::ballonDummy);
}

// Done on each enabling, before any decoration can be measured against the dummy in this session;
// a missing dummy or page leaves things where they are.
void BalloonManager::OnEnable() { FollowStartPage(ballonDummy, startPageCanvas); }

void BalloonManager::ChangeInStore(CraftsManager& store, std::shared_ptr<CraftInfo> record) {
    store.ChangeBallon(std::move(record));
}

engine::FieldList<SandSculptureManager> SandSculptureManager::Fields() {
    return engine::FieldList<SandSculptureManager>::Extending(DecorationStepsManager::Fields())
        .Add("sculptureDummy", &SandSculptureManager::sculptureDummy);
}

void SandSculptureManager::OnEnable() { FollowStartPage(sculptureDummy, startPageCanvas); }

void SandSculptureManager::ChangeInStore(CraftsManager& store, std::shared_ptr<CraftInfo> record) {
    store.ChangeSandSculpture(std::move(record));
}

engine::FieldList<MicrophoneManager> MicrophoneManager::Fields() {
    return engine::FieldList<MicrophoneManager>::Extending(StorystarterManager::Fields())
        .Add("scriptHornArea", &MicrophoneManager::scriptHornArea)
        .Add("microphoneDummy", &MicrophoneManager::microphoneDummy);
}

void MicrophoneManager::OnEnable() { FollowStartPage(microphoneDummy, startPageCanvas); }

void MicrophoneManager::AdvanceToActivePart(int previousPart) {
    // Unlike the decoration workshops, no base shape is taken and no edge is enabled here; only
    // the slot and the shelves change.
    LeaveSlotStep(*this);
    ShowShelf(previousPart, false);
    ShowShelf(activePartIndex(), true);
}

void MicrophoneManager::HandOverRecord(CraftsManager& store) {
    const HornArea* area = scriptHornArea.Get();
    if (!area) return;
    // The base is not part of this record, so entry 0 is already a horn, unlike in the decoration
    // records.
    store.ChangeMicrophone(std::make_shared<CraftInfo>(area->GetHornSprites(), area->GetHornPositions()));
}

void MicrophoneManager::PlayDoneSound() { AudioManager::PlaySound(kMicrophoneDoneSound, nullptr); }

void MicrophoneManager::ClearCustomArea() {
    if (HornArea* area = scriptHornArea.Get()) area->ClearTheStage();
}

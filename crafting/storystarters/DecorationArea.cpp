/*
 * Runs the stage side of free decorating: copies and their twins are made once on waking, and each
 * drop then borrows a copy from the pool. A drop moves the copy into decorations at once and
 * starts a routine that tests it one physics step later. Success raises the placed count; failure
 * sends the copy back to the pool. The count covers tested decorations only, while decorations
 * also holds waiting ones, so the two can differ for a step. The record getters read placed copies
 * only.
 */
#include "crafting/storystarters/DecorationArea.h"

#include <algorithm>
#include <string>

#include "crafting/storystarters/DecorationPart.h"
#include "crafting/storystarters/DecorationPointer.h"
#include "crafting/storystarters/FreeStepController.h"
#include "crafting/tools/parts/TemplateCopies.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kBaseHitAlpha = 0.1f;
// Far beyond the ten a stage holds, so a damaged number cannot ask for endless copies.
constexpr int kMostCopies = 100;

bool Holds(const std::vector<engine::Ref<DecorationPart>>& list, const DecorationPart& copy) {
    return std::any_of(list.begin(), list.end(), [&copy](const auto& entry) { return entry.Get() == &copy; });
}
}  // namespace

engine::FieldList<DecorationArea> DecorationArea::Fields() {
    return engine::FieldList<DecorationArea>()
        .Add("maxNumberOfDecorations", &DecorationArea::maxNumberOfDecorations)
        .Add("decorationTemplate", &DecorationArea::decorationTemplate)
        .Add("decorationPointerTemplate", &DecorationArea::decorationPointerTemplate);
}

void DecorationArea::Awake() {
    scriptStorystarterManager = FreeStepController::OfScene(object());
    decorationImage = GetComponent<engine::Image>();
    if (decorationImage) decorationImage->alphaHitTestMinimumThreshold = kBaseHitAlpha;
    MakeCopies();
}

void DecorationArea::MakeCopies() {
    // This object lives until the function ends, so an area that wakes while another is making its
    // copies finds itself nested and stops. Otherwise a template holding an area could go on
    // copying itself.
    const TemplateCopies::MakingCopies<DecorationArea> making;
    if (making.nested()) {
        engine::Log::Error("DecorationArea on " + object().Path() +
                           " is inside a template of another decoration area; it makes no copies");
        return;
    }
    if (maxNumberOfDecorations < 0 || maxNumberOfDecorations > kMostCopies) {
        engine::Log::Warning("DecorationArea on " + object().Path() + ": " + std::to_string(maxNumberOfDecorations) +
                             " copies asked for, " + std::to_string(kMostCopies) + " at most are made");
        // The field itself is corrected, not just the local use: 250 becomes 100 and -3 becomes 0.
        maxNumberOfDecorations = std::clamp(maxNumberOfDecorations, 0, kMostCopies);
    }
    for (const auto& [part, twin] : TemplateCopies::MakeTwinnedCopies<DecorationPart, DecorationPointer>(
             object(), decorationTemplate, decorationPointerTemplate, maxNumberOfDecorations, "Decoration")) {
        decorationsPool.emplace_back(part);
        decorationPointers.emplace_back(twin);
    }
}

// Pairs are matched by object name because the pool's order changes with use while
// decorationPointers keeps its order, so an index would soon point to the wrong twin. A copy and
// its twin must therefore keep the same name.
DecorationPointer* DecorationArea::OwnTwinOf(const DecorationPart& copy) const {
    for (const engine::Ref<DecorationPointer>& twin : decorationPointers)
        if (twin && twin->object().name() == copy.object().name()) return twin.Get();
    return nullptr;
}

// One routine name per copy, such as "DecorationCheckDecoration3", lets ClearTheStage stop a
// single pending test without touching the others.
std::string DecorationArea::CheckName(const DecorationPart& copy) { return "DecorationCheck" + copy.object().name(); }

void DecorationArea::PlaceDecoration(const engine::PointerEventData& releasedFinger, engine::Image& sourceImage) {
    // The limit counts waiting copies too: with eight placed and two still being tested, the next
    // drop is ignored.
    if (decorations.size() >= kMostDecorations || decorationsPool.empty()) return;
    DecorationPart* copy = decorationsPool.front().Get();
    DecorationPointer* twin = copy ? OwnTwinOf(*copy) : nullptr;
    if (!twin) return;
    // The copy leaves the pool before its test, so a second drop within the same physics step gets
    // another copy.
    decorationsPool.erase(decorationsPool.begin());
    decorations.emplace_back(copy);
    copy->SetDecorationPointer(twin);
    // The twin and copy now point at each other. Both links must exist before the routine starts,
    // as it moves the twin through the copy.
    twin->SetDecoSprite(sourceImage.sprite, copy);
    StartRoutine(CheckName(*copy), DecorationCheck(releasedFinger, &sourceImage, copy));
}

// The finger data is taken by value because the routine outlives the call that started it. The
// picture and copy are held as Refs so they can be checked again after the wait.
engine::Routine DecorationArea::DecorationCheck(engine::PointerEventData releasedFinger, engine::Ref<engine::Image> sourceImage,
                                                engine::Ref<DecorationPart> copy) {
    copy->PlaceDecoration(releasedFinger);
    // The moved twin takes part in the overlap test from the next physics step on.
    co_await engine::physicsStep();
    // Either object may have gone during the wait; the test then ends without counting anything.
    if (!copy || !sourceImage) co_return;
    if (copy->IsDecoPlaced(*sourceImage)) AddPlacedDecoration();
    else ReturnToPool(*copy);
}

void DecorationArea::AddPlacedDecoration() {
    ++numberOfDecorationsPlaced_;
    if (numberOfDecorationsPlaced_ > kMostDecorations) {
        numberOfDecorationsPlaced_ = kMostDecorations;
        engine::Log::Warning("This should not happen, when removing deco max should be 10");
    }
    // Next is switched only on the step from 0 to 1; later decorations leave it as it is.
    if (numberOfDecorationsPlaced_ == 1 && scriptStorystarterManager) scriptStorystarterManager->ToggleNextPartButton(true);
}

// Reached from DecorationPart::RemoveDecoration for a copy that was counted. With two placed, the
// first removal leaves 1 and Next stays; the second reaches 0 and hides it.
void DecorationArea::RemoveDecorationFromBase(DecorationPart& decoration) {
    --numberOfDecorationsPlaced_;
    ReturnToPool(decoration);
    if (numberOfDecorationsPlaced_ < 0) {
        numberOfDecorationsPlaced_ = 0;
        engine::Log::Warning("This should not happen, when removing deco min should be zero");
    }
    if (numberOfDecorationsPlaced_ == 0 && scriptStorystarterManager) scriptStorystarterManager->ToggleNextPartButton(false);
}

// Leaves the placed count alone, so a copy that failed its test can come straight here, while a
// counted one must go through RemoveDecorationFromBase.
void DecorationArea::ReturnToPool(DecorationPart& copy) {
    std::erase_if(decorations, [&copy](const auto& entry) { return entry.Get() == &copy; });
    // A copy listed twice in the pool could be handed to two drops at once.
    if (!Holds(decorationsPool, copy)) decorationsPool.emplace_back(&copy);
    copy.SetDecorationPointer(nullptr);
}

void DecorationArea::ClearTheStage() {
    // Works on a snapshot, because both branches below end in ReturnToPool, which erases from
    // decorations and would upset a loop over it.
    const std::vector<engine::Ref<DecorationPart>> onStage = decorations;
    for (const engine::Ref<DecorationPart>& copy : onStage) {
        if (!copy) continue;
        if (copy->isPlaced) {
            // This leads back to RemoveDecorationFromBase, which lowers the count and hides Next
            // when it reaches 0.
            copy->RemoveDecoration();
        } else {
            // Still waiting for its test: that test is given up, so the copy is never counted.
            StopRoutine(CheckName(*copy));
            ReturnToPool(*copy);
        }
    }
}

// Sprites, positions and images are all built from this one filtered list, so the same index means
// the same decoration in each, provided nothing changes between the calls.
std::vector<DecorationPart*> DecorationArea::PlacedDecorations() const {
    std::vector<DecorationPart*> placed;
    for (const engine::Ref<DecorationPart>& copy : decorations)
        if (copy && copy->isPlaced) placed.push_back(copy.Get());
    return placed;
}

std::vector<engine::SpritePtr> DecorationArea::GetDecorationSprites() const {
    // Entry 0 is reserved for the base even when there is no image and the sprite is null, so
    // decorations start at 1. A base with two decorations gives three sprites, matching the three
    // positions returned when the base is included.
    std::vector<engine::SpritePtr> sprites{decorationImage ? decorationImage->sprite : nullptr};
    for (const DecorationPart* copy : PlacedDecorations()) sprites.push_back(copy->GetSprite());
    return sprites;
}

std::vector<engine::Vector2> DecorationArea::GetDecorationPositions(bool isUsingBaseImage) const {
    std::vector<engine::Vector2> positions;
    if (isUsingBaseImage) positions.push_back(transform().localPosition().XY());
    for (const DecorationPart* copy : PlacedDecorations()) positions.push_back(copy->GetLocalPositiion());
    return positions;
}

std::vector<engine::Image*> DecorationArea::GetDecorationImages() const {
    std::vector<engine::Image*> images;
    for (DecorationPart* copy : PlacedDecorations()) images.push_back(copy->GetImage());
    return images;
}

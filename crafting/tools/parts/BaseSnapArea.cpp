/*
 * Runs the free-placement step with a fixed pool of stage copies, each paired by index with a
 * world-side twin. A drop takes the first copy that is not placed, gives it the dropped sprite and
 * starts PlacementCheck, which moves it, waits one physics step and then keeps or releases it.
 * Kept parts are counted, and the count going from 0 to 1 or back to 0 shows or hides the Next
 * button. The image and position lists are read from the copies themselves, not from that count.
 */
#include "crafting/tools/parts/BaseSnapArea.h"

#include <algorithm>
#include <string>

#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/TemplateCopies.h"
#include "crafting/tools/parts/ToolPartPointer.h"
#include "crafting/tools/parts/ToolSnapPart.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Image.h"

namespace {
constexpr float kBaseHitAlpha = 0.1f;
// A food or plant tile shows at most this many free parts.
constexpr int kMostToolParts = 10;
}  // namespace

engine::FieldList<BaseSnapArea> BaseSnapArea::Fields() {
    return engine::FieldList<BaseSnapArea>()
        .Add("maxNumberOfToolParts", &BaseSnapArea::maxNumberOfToolParts)
        .Add("toolPartTemplate", &BaseSnapArea::toolPartTemplate)
        .Add("toolCraftPointerTemplate", &BaseSnapArea::toolCraftPointerTemplate);
}

void BaseSnapArea::Awake() {
    scriptToolManager = ToolManager::OfScene(object());
    baseImage = GetComponent<engine::Image>();
    if (baseImage) baseImage->alphaHitTestMinimumThreshold = kBaseHitAlpha;
    MakeCopies();
}

void BaseSnapArea::MakeCopies() {
    // A named local, so that it lives until the function returns and spans the copying below.
    const TemplateCopies::MakingCopies<BaseSnapArea> making;
    if (making.nested()) {
        engine::Log::Error("BaseSnapArea on " + object().Path() + " is inside a template of another base; it makes no copies");
        return;
    }
    if (maxNumberOfToolParts < 0 || maxNumberOfToolParts > kMostToolParts) {
        engine::Log::Warning("BaseSnapArea on " + object().Path() + ": " + std::to_string(maxNumberOfToolParts) +
                             " parts asked for, a tile shows " + std::to_string(kMostToolParts) + " at most");
        // A request for 12 becomes 10 and one for -3 becomes 0. The field itself is changed
        // because AddPlacedPart later uses it as the upper limit of the count.
        maxNumberOfToolParts = std::clamp(maxNumberOfToolParts, 0, kMostToolParts);
    }
    for (const auto& [part, twin] : TemplateCopies::MakeTwinnedCopies<ToolSnapPart, ToolPartPointer>(
             object(), toolPartTemplate, toolCraftPointerTemplate, maxNumberOfToolParts, "Part")) {
        // Both lists grow together, so toolParts[i] and toolPartPointers[i] are a pair;
        // PlaceToolPartOnBase relies on that.
        toolParts.emplace_back(part);
        toolPartPointers.emplace_back(twin);
    }
}

void BaseSnapArea::PlaceToolPartOnBase(const engine::PointerEventData& releasedFinger, engine::Image& sourceImage,
                                       ToolSnapPart& draggedPart) {
    for (std::size_t i = 0; i < toolParts.size(); ++i) {
        ToolSnapPart* copy = toolParts[i].Get();
        ToolPartPointer* twin = i < toolPartPointers.size() ? toolPartPointers[i].Get() : nullptr;
        if (!copy || !twin || copy->isPlaced) continue;
        // The copy and its twin must know each other before the check starts, because the overlap
        // test is made through the twin.
        copy->SetToolPartPointer(twin);
        twin->SetPartSprite(sourceImage.sprite, copy);
        // The number gives each copy a routine name of its own: copy 0 runs as "PlacementCheck1".
        StartRoutine("PlacementCheck" + std::to_string(i + 1),
                     PlacementCheck(releasedFinger, &sourceImage, copy, &draggedPart));
        return;
    }
}

// Takes the event by value and the objects as Refs, because the routine runs on after
// PlaceToolPartOnBase has returned and its reference parameters may no longer be valid.
engine::Routine BaseSnapArea::PlacementCheck(engine::PointerEventData releasedFinger, engine::Ref<engine::Image> sourceImage,
                                             engine::Ref<ToolSnapPart> copy, engine::Ref<ToolSnapPart> draggedPart) {
    copy->PlacePart(releasedFinger);
    // The moved twin takes part in the overlap test from the next physics step on.
    co_await engine::physicsStep();
    // The objects may have gone during the wait, so the Refs are tested again. A missing
    // draggedPart does not end the check; it just counts as not dragged from the stage.
    if (!copy || !sourceImage) co_return;
    const bool draggedFromStage = draggedPart && draggedPart->partIsOnStage;
    if (!copy->IsPartPlaced(*sourceImage, draggedFromStage)) {
        // A refused copy lets go of its twin and is not counted, so the Next button is left alone.
        copy->SetToolPartPointer(nullptr);
        co_return;
    }
    if (ToolManager* manager = scriptToolManager.Get()) manager->WhenPartPlaced();
    AddPlacedPart();
}

void BaseSnapArea::AddPlacedPart() {
    ++numberOfToolPartsPlaced_;
    if (numberOfToolPartsPlaced_ > maxNumberOfToolParts) {
        numberOfToolPartsPlaced_ = maxNumberOfToolParts;
        engine::Log::Warning("This should not happen, when removing part max should be " + std::to_string(maxNumberOfToolParts));
    }
    // Only the first part switches Next on; the second and later ones find it already shown.
    if (numberOfToolPartsPlaced_ == 1 && scriptToolManager) scriptToolManager->ToggleNextStepButton(true, true);
}

void BaseSnapArea::RemoveToolPartFromBase() {
    --numberOfToolPartsPlaced_;
    // The count is brought back to 0 before the test below, so a surplus removal still ends with
    // Next hidden.
    if (numberOfToolPartsPlaced_ < 0) {
        numberOfToolPartsPlaced_ = 0;
        engine::Log::Warning("This should not happen, when removing part min should be zero");
    }
    if (numberOfToolPartsPlaced_ == 0 && scriptToolManager) scriptToolManager->ToggleNextStepButton(false, true);
}

std::vector<engine::Image*> BaseSnapArea::GetToolPartImages() const {
    std::vector<engine::Image*> images;
    for (const engine::Ref<ToolSnapPart>& copy : toolParts)
        if (copy && copy->isPlaced) images.push_back(copy->GetImage());
    return images;
}

// Uses the same filter and order as GetToolPartImages, so entry i of both lists belongs to the
// same copy as long as no part is placed or removed between the two calls.
std::vector<engine::Vector2> BaseSnapArea::GetToolPartPositions() const {
    std::vector<engine::Vector2> positions;
    for (const engine::Ref<ToolSnapPart>& copy : toolParts)
        if (copy && copy->isPlaced) positions.push_back(copy->GetLocalPositiion());
    return positions;
}

void BaseSnapArea::ClearTheStage() {
    for (const engine::Ref<ToolSnapPart>& copy : toolParts)
        if (copy && copy->isPlaced) copy->ResetPart();
}

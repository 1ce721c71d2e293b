/*
 * Leads the player through a workshop's parts, from the start page over one shelf after another to
 * the finished craft. Opening shows the first shelf and its snap area, and Next moves both along
 * until a press on the last part finishes. Finishing hands the record to the store and leaves,
 * while going back clears the stage and returns to the start page. The dragging count and
 * isStorystarterActive hold back presses that would come at the wrong time.
 */
#include "crafting/storystarters/StorystarterManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/ShowObject.h"
#include "crafting/storystarters/StorystarterPartSnapArea.h"
#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kOpenSound = "newPlantButton";
constexpr const char* kNextSound = "nextButtonPlant";
constexpr const char* kBackSound = "buttonCloseTool";
}  // namespace

engine::FieldList<StorystarterManager> StorystarterManager::Fields() {
    // The buttons find their methods by these texts, so a renamed text loses its button.
    engine::NamedActions::Register<StorystarterManager>("StorystarterButtonPressed",
                                                        &StorystarterManager::StorystarterButtonPressed);
    engine::NamedActions::Register<StorystarterManager>("NextPartPressed", &StorystarterManager::NextPartPressed);
    engine::NamedActions::Register<StorystarterManager>("BackToStartPagePressed",
                                                        &StorystarterManager::BackToStartPagePressed);
    return engine::FieldList<StorystarterManager>::Extending(StorystarterWorkshop::Fields())
        .Add("storystarterTool", &StorystarterManager::storystarterTool)
        .Add("partItems", &StorystarterManager::partItems)
        .Add("stagePartImages", &StorystarterManager::stagePartImages)
        .Add("nextPartButton", &StorystarterManager::nextPartButton)
        .Add("nextButtonStar", &StorystarterManager::nextButtonStar)
        .Add("partSnapAreas", &StorystarterManager::partSnapAreas);
}

void StorystarterManager::Awake() {
    StorystarterWorkshop::Awake();
    numberOfPartsDragged = 0;
    hasReachedFinalPart = false;
    // Three shelves give 2, the index of the last one; an empty list gives -1.
    lastPartIndex = static_cast<int>(partItems.size()) - 1;
}

void StorystarterManager::StorystarterButtonPressed() {
    // isStorystarterActive also makes a second press harmless, as it would otherwise restart at
    // the first part.
    if (IsIgnoringInput() || IsPlayerPlaying() || isStorystarterActive) return;
    isStorystarterActive = true;
    AudioManager::PlaySound(kOpenSound, nullptr);
    activePart = CurrentPart::Part1;
    hasReachedFinalPart = false;
    ShowObject(partMakingCanvas, true);
    ShowObject(startPageCanvas, false);
    // Showing one shelf and hiding the rest clears whatever an earlier round left visible.
    for (int part = 0; part < static_cast<int>(partItems.size()); ++part) ShowShelf(part, part == 0);
    currentSnapArea = SlotOfPart(0);
    if (currentSnapArea) currentSnapArea->ToggleAreaActive(true);
    // Next starts hidden, and hasReachedFinalPart is already false here, so the star is not
    // touched.
    ToggleNextPartButton(false);
}

void StorystarterManager::NextPartPressed() {
    if (IsIgnoringInput() || IsPartBeingDragged() || !isStorystarterActive) return;
    AudioManager::PlaySound(kNextSound, nullptr);
    // The old index is kept because AdvanceToActivePart needs to know which part to put away.
    const int previousPart = activePartIndex();
    activePart = static_cast<CurrentPart>(previousPart + 1);
    // With three shelves, the press on index 0 moves to 1. The press on 1 moves to 2, which sets
    // hasReachedFinalPart and still advances. The press on 2 gives 3, finds the flag set and
    // finishes.
    if (activePartIndex() >= lastPartIndex) {
        if (hasReachedFinalPart) {
            Finish();
            return;
        }
        hasReachedFinalPart = true;
    }
    AdvanceToActivePart(previousPart);
    // Each new part starts without Next, until something asks for it through ToggleNextPartButton.
    ToggleNextPartButton(false);
}

void StorystarterManager::Finish() {
    CraftsManager* store = CraftsManager::Instance();
    // Without a store there is nobody to take the record, so the round ends on the start page and
    // nothing is handed over.
    if (!store) {
        engine::Log::Warning("CraftsManager object is null, ok if scene started directly");
        ShowStartPage();
        return;
    }
    // The record is handed over before the custom area is cleared, as clearing takes off the parts
    // it describes.
    HandOverRecord(*store);
    PlayDoneSound();
    ClearCustomArea();
    ExitToGamePressed(true);
    // Handed over once: from here on nothing more is handed over, even where the workshop could
    // not close.
    MarkFinished();
}

void StorystarterManager::BackToStartPagePressed() {
    if (IsIgnoringInput() || IsPartBeingDragged()) return;
    AudioManager::PlaySound(kBackSound, nullptr);
    // Until the story has been seen once, the way back leads out of the workshop.
    if (isShowingFirstTime) {
        ExitToGamePressed(false);
        return;
    }
    // Reached once the story has been seen: the player stays in the workshop and can start another
    // round.
    ShowStartPage();
}

void StorystarterManager::ShowStartPage() {
    for (int part = 0; part < static_cast<int>(partItems.size()); ++part) ShowShelf(part, false);
    ShowObject(partMakingCanvas, false);
    ShowObject(startPageCanvas, true);
    ShowObject(nextButtonStar, false);
    hasReachedFinalPart = false;
    // The slots and the custom area are emptied so that the next round does not begin with the
    // parts of this one.
    for (const engine::Ref<StorystarterPartSnapArea>& slot : partSnapAreas)
        if (slot) slot->ClearTheStage();
    ClearCustomArea();
    isStorystarterActive = false;
}

void StorystarterManager::BackKeyPressed() {
    // The key goes back one level at a time: from part making to the start page, and from there
    // out to the game.
    if (isStorystarterActive) BackToStartPagePressed();
    else ExitToGamePressed(false);
}

void StorystarterManager::WhenFinished() {
    ShowObject(nextPartButton, false);
    ShowObject(nextButtonStar, false);
}

void StorystarterManager::ToggleNextPartButton(bool isActive) {
    // After leaving, a late request to show Next is turned into hiding it, so a part that reports
    // back cannot bring the button up again.
    if (hasLeft()) isActive = false;
    ShowObject(nextPartButton, isActive);
    // The star follows the button only on the final part; before that it is left as it is.
    if (hasReachedFinalPart) ShowObject(nextButtonStar, isActive);
}

void StorystarterManager::TogglePartDragging(bool isDragging) {
    // An end without its start must not leave the count below zero, where nothing could be left.
    numberOfPartsDragged = isDragging ? numberOfPartsDragged + 1 : std::max(0, numberOfPartsDragged - 1);
}

void StorystarterManager::MoveSlotStep(int previousPart) {
    ShowShelf(previousPart, false);
    // The old slot is switched off before the new one is switched on, so the two are not active
    // together.
    if (StorystarterPartSnapArea* old = SlotOfPart(previousPart)) old->ToggleAreaActive(false);
    currentSnapArea = SlotOfPart(activePartIndex());
    ShowShelf(activePartIndex(), true);
    if (currentSnapArea) currentSnapArea->ToggleAreaActive(true);
}

void StorystarterManager::ShowShelf(int part, bool isShown) {
    // An index past either end is ignored, so with three shelves a call for part 3 changes
    // nothing.
    if (part >= 0 && part < static_cast<int>(partItems.size())) ShowObject(partItems[static_cast<std::size_t>(part)], isShown);
}

StorystarterPartSnapArea* StorystarterManager::SlotOfPart(int part) const {
    // The slot list may be shorter than the shelf list. A part without a slot gives null, which
    // the callers here check before use.
    if (part < 0 || part >= static_cast<int>(partSnapAreas.size())) return nullptr;
    return partSnapAreas[static_cast<std::size_t>(part)].Get();
}

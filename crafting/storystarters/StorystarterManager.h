#pragma once
#include <memory>
#include <vector>

#include "crafting/storystarters/StorystarterWorkshop.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class CraftInfo;
class CraftsManager;
class StorystarterPartSnapArea;

// A story starter built part by part: a start page, and a making page that goes through steps,
// one shelf each. A step is satisfied by a part on its slot or, in the free steps, by something
// placed on the stage; then Next shows. The press before the last step's arms the star, the press
// in the last step hands the record to the craft store and closes the workshop with the new craft.
// Each kind says how a step advances, what record it hands over and how it sounds when done.
class StorystarterManager : public StorystarterWorkshop {
public:
    enum class CurrentPart { Part1 = 0, Part2 = 1, Part3 = 2, Part4 = 3 };

    WorldManager::StorystarterName storystarterTool = WorldManager::StorystarterName::Birdhouse;
    CurrentPart activePart = CurrentPart::Part1;
    int lastPartIndex = 0;
    bool hasReachedFinalPart = false;
    std::vector<engine::Ref<engine::Object>> partItems;
    std::vector<engine::Ref<engine::Image>> stagePartImages;
    engine::Ref<engine::Object> nextPartButton;
    engine::Ref<engine::Object> nextButtonStar;
    std::vector<engine::Ref<StorystarterPartSnapArea>> partSnapAreas;
    engine::Ref<StorystarterPartSnapArea> currentSnapArea;
    int numberOfPartsDragged = 0;
    bool isStorystarterActive = false;

    // Adds the bindings "NextPartPressed" and "BackToStartPagePressed" (and "StorystarterButtonPressed").
    static engine::FieldList<StorystarterManager> Fields();

    // Goes one step on; in the last step it finishes. Ignored while a part is dragged.
    virtual void NextPartPressed();
    // Empties the kind's free-placement stage.
    virtual void ClearCustomArea() = 0;
    // Opens the making page at its first step; ignored while the story video plays.
    void StorystarterButtonPressed() override;
    void BackToStartPagePressed();
    // Next shown or hidden; once the last step is entered its star follows.
    void ToggleNextPartButton(bool isActive) override;
    void TogglePartDragging(bool isDragging);

    WorldManager::StorystarterName GetStorystarterTool() const override { return storystarterTool; }
    int activePartIndex() const { return static_cast<int>(activePart); }

protected:
    void Awake() override;

    bool IsPartBeingDragged() const override { return numberOfPartsDragged > 0; }
    void BackKeyPressed() override;
    void WhenFinished() override;

    // The kind's move from the step before to activePart.
    virtual void AdvanceToActivePart(int previousPart) = 0;
    // The kind's finished record, handed to the store.
    virtual void HandOverRecord(CraftsManager& store) = 0;
    virtual void PlayDoneSound() {}

    // The slot rule of a step change: the old shelf and slot off, the new ones on and current.
    void MoveSlotStep(int previousPart);
    void ShowShelf(int part, bool isShown);
    StorystarterPartSnapArea* SlotOfPart(int part) const;

private:
    void Finish();
    void ShowStartPage();
};

#pragma once
#include <functional>
#include <vector>

#include "crafting/storystarters/StorystarterWorkshop.h"
#include "platform/core/EnumNames.h"

namespace engine {
class Object;
}

class CraftsManager;
class MachinePart;
class MachinePartSnapArea;

// A story starter built as a machine: on the making page its parts lie on a shelf in a shuffled
// order and the child drags each onto its own slot on the machine, in any order; the last one in
// completes the machine, and each kind says what follows and how Finish tells the craft store.
// The machine stands in the world's coordinates, where the world's camera looks. Back, Exit and
// Finish wait while a part is under a finger; Finish happens once.
class StorystarterMachineManager : public StorystarterWorkshop {
public:
    enum class ToolName { SeedMachine = 0, JumpPillow = 1, Bath = 2 };

    ToolName storystarterTool = ToolName::JumpPillow;
    std::vector<engine::Ref<MachinePart>> machineParts;
    std::vector<engine::Ref<MachinePartSnapArea>> machinePartSnapAreas;
    int partsPlacedCount = 0;
    engine::Ref<engine::Object> machineMakingArea;
    engine::Ref<engine::Object> craftingArea;
    engine::Ref<engine::Object> finishButton;
    bool isStorystarterActive = false;

    // The bindings "StorystarterButtonPressed", "BackToStartPagePressed" and
    // "FinishMachineButtonPressed" besides the frame's.
    static engine::FieldList<StorystarterMachineManager> Fields();

    // Empties what only this kind has.
    virtual void ClearSpecificMachine() = 0;
    // Every part is on its slot.
    virtual void MachineCrafted() = 0;
    virtual void FinishMachineButtonPressed() = 0;

    // Opens the making page with the shelf shuffled; ignored while the story video plays.
    void StorystarterButtonPressed() override;
    void BackToStartPagePressed();
    // A part has landed on its slot.
    void AddingMachinePart();

    WorldManager::StorystarterName GetStorystarterTool() const override;
    // The machine's way forward is its Finish button.
    void ToggleNextPartButton(bool isActive) override;

protected:
    void Awake() override;

    bool IsPartBeingDragged() const override;
    void BackKeyPressed() override;
    void WhenFinished() override;

    // Finish after the kind's checks: the store's flag, the done sound, back to the world. Once.
    // Without a craft store only a warning.
    void FinishMachine(const std::function<void(CraftsManager&)>& tellStore);
    bool IsMachineComplete() const;
    void ShowFinishButton(bool isShown);

private:
    void MixTiles();
    void ClearMachine();
};

template <>
struct engine::EnumTraits<StorystarterMachineManager::ToolName> {
    static constexpr std::array<std::string_view, 3> names{"SeedMachine", "JumpPillow", "Bath"};
};

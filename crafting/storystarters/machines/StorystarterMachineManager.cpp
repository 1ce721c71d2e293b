/*
 * Runs a machine workshop from its start page to the making page and back, or out to the world.
 * Opening sets isStorystarterActive, which lets parts be lifted; each part that lands raises
 * partsPlacedCount, and a full count hands over to the kind's MachineCrafted. Going back resets
 * slots, parts and pages together, so the next opening starts empty. Finishing goes through
 * FinishMachine, which the kinds call after their own checks.
 */
#include "crafting/storystarters/machines/StorystarterMachineManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/ShowObject.h"
#include "crafting/storystarters/machines/MachinePart.h"
#include "crafting/storystarters/machines/MachinePartSnapArea.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kOpenSound = "newPlantButton";
constexpr const char* kBackSound = "buttonCloseTool";
constexpr const char* kDoneSound = "plantDoneButton";
}  // namespace

engine::FieldList<StorystarterMachineManager> StorystarterMachineManager::Fields() {
    engine::NamedActions::Register<StorystarterMachineManager>("StorystarterButtonPressed",
                                                               &StorystarterMachineManager::StorystarterButtonPressed);
    engine::NamedActions::Register<StorystarterMachineManager>("BackToStartPagePressed",
                                                               &StorystarterMachineManager::BackToStartPagePressed);
    // The method is virtual, so the one binding reaches each kind's own Finish.
    engine::NamedActions::Register<StorystarterMachineManager>("FinishMachineButtonPressed",
                                                               &StorystarterMachineManager::FinishMachineButtonPressed);
    return engine::FieldList<StorystarterMachineManager>::Extending(StorystarterWorkshop::Fields())
        .Add("storystarterTool", &StorystarterMachineManager::storystarterTool)
        .Add("machineParts", &StorystarterMachineManager::machineParts)
        .Add("machinePartSnapAreas", &StorystarterMachineManager::machinePartSnapAreas)
        .Add("machineMakingArea", &StorystarterMachineManager::machineMakingArea)
        .Add("craftingArea", &StorystarterMachineManager::craftingArea)
        .Add("finishButton", &StorystarterMachineManager::finishButton);
}

// Goes by the name and not the number, so the two enums may be ordered differently; a name without
// a match falls back to JumpPillow.
WorldManager::StorystarterName StorystarterMachineManager::GetStorystarterTool() const {
    // Both name the story starter alike; the world's list holds every machine.
    return engine::EnumFromName<WorldManager::StorystarterName>(engine::EnumName(storystarterTool))
        .value_or(WorldManager::StorystarterName::JumpPillow);
}

void StorystarterMachineManager::Awake() {
    StorystarterWorkshop::Awake();
    partsPlacedCount = 0;
    const engine::Camera* worldCamera = engine::Camera::main();
    // Only the camera's x is taken: a camera at (12, 3, -10) puts the area at (12, 0, 0).
    if (worldCamera && machineMakingArea)
        machineMakingArea->transform().SetPosition({worldCamera->transform().position().x, 0, 0});
}

void StorystarterMachineManager::StorystarterButtonPressed() {
    // The last check stops a second press from shuffling a shelf that is already in use.
    if (IsIgnoringInput() || IsPlayerPlaying() || isStorystarterActive) return;
    AudioManager::PlaySound(kOpenSound, nullptr);
    ShowObject(partMakingCanvas, true);
    ShowObject(startPageCanvas, false);
    ShowObject(machineMakingArea, true);
    isStorystarterActive = true;
    MixTiles();
}

// Each part that draws 1 moves to the end in turn. With the shelf and the list both in the order A
// B C D, and 1 drawn for A and C, the result is B D A C.
void StorystarterMachineManager::MixTiles() {
    engine::Random& random = object().engine().app().random();
    for (const engine::Ref<MachinePart>& part : machineParts)
        if (part && random.Range(0, 2) == 1) part->transform().SetAsLastSibling();
}

void StorystarterMachineManager::AddingMachinePart() {
    ++partsPlacedCount;
    // Equality makes this fire once per build: with seven parts, on the seventh call. The size
    // counts empty entries too, so each entry must be a part that can be placed.
    if (partsPlacedCount == static_cast<int>(machineParts.size())) MachineCrafted();
}

bool StorystarterMachineManager::IsMachineComplete() const {
    // The active check matters for an empty parts list, where 0 equals 0 even on the start page.
    return isStorystarterActive && partsPlacedCount == static_cast<int>(machineParts.size());
}

void StorystarterMachineManager::BackToStartPagePressed() {
    // Clearing during a drag would reset a part whose ghost is still under a finger.
    if (IsIgnoringInput() || IsPartBeingDragged()) return;
    AudioManager::PlaySound(kBackSound, nullptr);
    ClearMachine();
    // Until the story has been seen once, the way back leads out of the workshop.
    if (isShowingFirstTime) ExitToGamePressed(false);
}

void StorystarterMachineManager::ClearMachine() {
    // Goes down first, so no part can be lifted while the rest is reset.
    isStorystarterActive = false;
    partsPlacedCount = 0;
    for (const engine::Ref<MachinePartSnapArea>& slot : machinePartSnapAreas)
        if (slot) slot->ClearTheStage();
    for (const engine::Ref<MachinePart>& part : machineParts)
        if (part) part->ResetPart();
    ShowObject(partMakingCanvas, false);
    ShowObject(startPageCanvas, true);
    ShowFinishButton(false);
    ShowObject(craftingArea, true);
    ShowObject(machineMakingArea, false);
    // Last, so a kind's own clearing has the final say over the shared state.
    ClearSpecificMachine();
}

void StorystarterMachineManager::FinishMachine(const std::function<void(CraftsManager&)>& tellStore) {
    if (IsIgnoringInput() || IsPartBeingDragged()) return;
    CraftsManager* store = CraftsManager::Instance();
    if (!store) {
        // Returns before MarkFinished, so the workshop stays open and Finish can be pressed again.
        engine::Log::Warning("Scene was loaded directly for testing, cant set toolcraft");
        return;
    }
    // The store is told before the exit starts, while the workshop is still in place.
    tellStore(*store);
    // With no object: the unload would cut a sound attached to this scene.
    AudioManager::PlaySound(kDoneSound, nullptr);
    ExitToGamePressed(false);
    // Told once: nothing more is told or left after this, even where the workshop could not close.
    MarkFinished();
}

// Looks only through machineParts; a kind with another thing to drag has to add it in an override.
bool StorystarterMachineManager::IsPartBeingDragged() const {
    return std::any_of(machineParts.begin(), machineParts.end(),
                       [](const engine::Ref<MachinePart>& part) { return part && part->IsDragged(); });
}

void StorystarterMachineManager::BackKeyPressed() {
    // The key goes back one step at a time: from the making page to the start page, and from there
    // out.
    if (isStorystarterActive) BackToStartPagePressed();
    else ExitToGamePressed(false);
}

void StorystarterMachineManager::WhenFinished() { ShowFinishButton(false); }

void StorystarterMachineManager::ToggleNextPartButton(bool isActive) { ShowFinishButton(isActive); }

// Hiding works at any time, but once the workshop has been left the button cannot be shown again.
void StorystarterMachineManager::ShowFinishButton(bool isShown) { ShowObject(finishButton, isShown && !hasLeft()); }

/*
 * Opens and closes a workshop scene for the kinds built on it. OnEnable() places the canvases
 * under the world's camera, resets the drag count and sets up the start page; the back key and the
 * named action both lead to ExitToGamePressed(), which closes the tool through the keyhole of the
 * same kind. numberOfPartsDragged_ and hasLeft_ gate that exit, so a drag must report both its
 * start and its end through TogglePartDragging().
 */
#include "crafting/tools/ToolManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/save/SessionManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/tools/PulsingUIImage.h"
#include "objects/keys/Keyhole.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kCloseSound = "buttonCloseTool";
constexpr const char* kShelfSound = "toolShelf_Slider";

// The clip of the shelf's sliding sound for each kind.
int ShelfSoundIndex(WorldManager::ToolName kind) {
    using Tool = WorldManager::ToolName;
    // Kinds not listed, such as Bowl and Lamp, use clip 0.
    switch (kind) {
    case Tool::Plant:
    case Tool::Food: return 2;
    case Tool::Wee:
    case Tool::Instrument: return 1;
    default: return 0;
    }
}

void SetWorkshopFlag(bool isOpen) {
    if (SessionManager* session = SessionManager::Instance()) session->ToggleToolOrStorystarterOpened(isOpen);
}
}  // namespace

engine::FieldList<ToolManager> ToolManager::Fields() {
    // Kinds build their own list from this one by calling it, so the action is registered on their
    // calls as well.
    engine::NamedActions::Register<ToolManager>("ExitToGamePressed", &ToolManager::ExitToGamePressed);
    return engine::FieldList<ToolManager>()
        .Add("testingCamera", &ToolManager::testingCamera)
        .Add("startPageCanvas", &ToolManager::startPageCanvas)
        .Add("craftMakingCanvas", &ToolManager::craftMakingCanvas)
        .Add("newTileButton", &ToolManager::newTileButton)
        .Add("newTileStar", &ToolManager::newTileStar)
        .Add("nextStepButton", &ToolManager::nextStepButton)
        .Add("nextButtonStar", &ToolManager::nextButtonStar);
}

// The first manager found in root order wins; the result is null for an object outside a scene or
// a scene without a manager.
ToolManager* ToolManager::OfScene(const engine::Object& inScene) {
    const engine::Scene* scene = inScene.scene();
    if (!scene) return nullptr;
    for (const engine::Object* root : scene->GetRootObjects())
        if (ToolManager* found = root->GetComponentInChildren<ToolManager>(true)) return found;
    return nullptr;
}

void ToolManager::OnEnable() {
    PlaceCanvasesUnderCamera();
    hasReachedFinalStep = false;
    numberOfPartsDragged_ = 0;
    shelfMoveSoundIndex_ = ShelfSoundIndex(craftName);
    SetWorkshopFlag(true);
    SetUpStartPage();
}

void ToolManager::PlaceCanvasesUnderCamera() {
    engine::Camera* worldCamera = engine::Camera::main();
    if (!worldCamera) {
        if (testingCamera) testingCamera->SetActive(true);
        return;
    }
    const float cameraX = worldCamera->transform().position().x;
    // The list copies references, not canvases, so the changes reach the scene's own objects.
    for (const engine::Ref<engine::Canvas>& canvas : {startPageCanvas, craftMakingCanvas}) {
        if (!canvas) continue;
        canvas->worldCamera = worldCamera;
        // The canvases are root world canvases: their objects' places are their positions.
        const engine::Vector3 at = canvas->transform().position();
        // Only z is kept: with the camera at x 12, a canvas at (3, 5, 90) moves to (12, 0, 90).
        canvas->transform().SetPosition({cameraX, 0, at.z});
    }
}

void ToolManager::SetUpStartPage() {
    const CraftsManager* store = CraftsManager::Instance();
    // Run on its own, the scene has no crafts to show and the star stays still.
    if (!store) return;
    const auto records = store->GetTool(craftName);
    // No list yet counts as not full, so the first craft can still be started.
    const bool isFull = records && static_cast<int>(records->size()) >= numberOfTiles;
    if (newTileButton) newTileButton->interactable = !isFull;
    if (!newTileStar) return;
    if (isFull) newTileStar->StopPulsing();
    else newTileStar->PulseUp();
}

void ToolManager::Update() {
    // On the start page (the only page so far) the back key leaves the workshop; the world stays.
    if (hasLeft_ || numberOfPartsDragged_ > 0) return;
    // Asked only after the checks above, so a back press during a drag is not taken here.
    if (object().engine().keys().TakeKeyDown(engine::Keys::Key::Back)) ExitToGamePressed();
}

void ToolManager::ExitToGamePressed() {
    // Checked again because the named action comes here without passing through Update().
    if (hasLeft_ || numberOfPartsDragged_ > 0) return;
    if (!CraftsManager::Instance()) {
        engine::Log::Editor("Cant exit to game, scene is loaded directly");
        return;
    }
    const std::vector<Keyhole*> keyholes = object().engine().FindObjectsOfType<Keyhole>();
    if (keyholes.empty()) engine::Log::Error("No keyhole objects are found in the world");
    for (Keyhole* keyhole : keyholes) {
        if (keyhole->tool() != craftName) continue;
        keyhole->CloseTool();
        // With no object: the unload would cut a sound attached to this scene.
        AudioManager::PlaySound(kCloseSound, nullptr);
        // Set only once a matching keyhole has been told to close the tool; with no match a later
        // press tries again.
        hasLeft_ = true;
        break;
    }
    SetWorkshopFlag(false);
}

void ToolManager::ToggleShelfMove(bool isMoving) {
    // The clip index matters only for starting; stopping goes by the sound's name.
    if (isMoving) AudioManager::PlaySound(kShelfSound, shelfMoveSoundIndex_, nullptr);
    else AudioManager::StopSound(kShelfSound);
}

// A count rather than a flag, so exit stays blocked until the last of several drags ends: two
// starts give 2, one end leaves 1.
void ToolManager::TogglePartDragging(bool isDragging) {
    // An end without its start must not leave the count below zero, where exit would never act.
    numberOfPartsDragged_ = isDragging ? numberOfPartsDragged_ + 1 : std::max(0, numberOfPartsDragged_ - 1);
}

// Without isWithStar the star keeps its present state, whether the button is shown or hidden.
void ToolManager::ToggleNextStepButton(bool isActive, bool isWithStar) {
    if (nextStepButton) nextStepButton->SetActive(isActive);
    if (isWithStar && nextButtonStar) nextButtonStar->SetActive(isActive);
}

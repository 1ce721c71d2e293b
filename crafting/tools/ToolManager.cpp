#include "crafting/tools/ToolManager.h"

#include <algorithm>

#include "core/audio/AudioManager.h"
#include "core/save/SessionManager.h"
#include "crafting/store/CraftsManager.h"
#include "crafting/tools/PulsingUIImage.h"
#include "crafting/tools/ToolTile.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "objects/keys/Keyhole.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"
#include "platform/ui/ScrollRect.h"

namespace {
constexpr const char* kCloseSound = "buttonCloseTool";
constexpr const char* kShelfSound = "toolShelf_Slider";
constexpr const char* kNewCraftSound = "Tool_newButton";
constexpr const char* kDeleteSound = "deleteFoodButton";

// The clip of the shelf's sliding sound for each kind.
int ShelfSoundIndex(WorldManager::ToolName kind) {
    using Tool = WorldManager::ToolName;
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
    engine::NamedActions::Register<ToolManager>("ExitToGamePressed", &ToolManager::ExitToGamePressed);
    engine::NamedActions::Register<ToolManager>("NewTilePressed", &ToolManager::NewTilePressed);
    engine::NamedActions::Register<ToolManager>("NextStepPressed", &ToolManager::NextStepPressed);
    engine::NamedActions::Register<ToolManager>("BackToStartPagePressed", &ToolManager::BackToStartPagePressed);
    return engine::FieldList<ToolManager>()
        .Add("testingCamera", &ToolManager::testingCamera)
        .Add("startPageCanvas", &ToolManager::startPageCanvas)
        .Add("craftMakingCanvas", &ToolManager::craftMakingCanvas)
        .Add("newTileButton", &ToolManager::newTileButton)
        .Add("newTileStar", &ToolManager::newTileStar)
        .Add("nextStepButton", &ToolManager::nextStepButton)
        .Add("nextButtonStar", &ToolManager::nextButtonStar)
        .Add("baseSprites", &ToolManager::baseSprites)
        .Add("snapAreas", &ToolManager::snapAreas)
        .Add("tileScrollingRectScript", &ToolManager::tileScrollingRectScript)
        .Add("tileTemplate", &ToolManager::tileTemplate);
}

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
    for (const engine::Ref<engine::Canvas>& canvas : {startPageCanvas, craftMakingCanvas}) {
        if (!canvas) continue;
        canvas->worldCamera = worldCamera;
        // The canvases are root world canvases: their objects' places are their positions.
        const engine::Vector3 at = canvas->transform().position();
        canvas->transform().SetPosition({cameraX, 0, at.z});
    }
}

void ToolManager::SetUpStartPage() {
    MakeTiles();
    const CraftsManager* store = CraftsManager::Instance();
    // Run on its own, the scene has no crafts to show and the star stays still.
    if (!store) return;
    Populate(*store);
}

void ToolManager::MakeTiles() {
    // Once per scene: enabled again, the controller fills the tiles it has.
    if (!tiles_.empty()) return;
    ToolTile* previous = nullptr;
    for (int i = 0; i < numberOfTiles; ++i) {
        ToolTile* tile = tileTemplate.MakeCopy();
        if (!tile) break;
        tile->Initialize();
        if (previous) previous->SetNextTile(tile);
        tiles_.emplace_back(tile);
        previous = tile;
    }
    tileTemplate.Hide();
}

void ToolManager::Populate(const CraftsManager& store) {
    const auto records = store.GetTool(craftName);
    const std::size_t count = records ? records->size() : 0;
    // Beyond the tiles a record is kept but not shown; the kind counts as full.
    for (std::size_t i = 0; i < tiles_.size(); ++i) {
        if (!tiles_[i]) continue;
        if (i < count) tiles_[i]->SetupCraftImage((*records)[i]);
        else tiles_[i]->Deactivate();
    }
    if (tileScrollingRectScript) tileScrollingRectScript->SetEnabled(count > 0);
    ShowRoomForCraft(static_cast<int>(count) < numberOfTiles);
}

void ToolManager::ShowRoomForCraft(bool hasRoom) {
    if (newTileButton) newTileButton->interactable = hasRoom;
    if (!newTileStar) return;
    if (hasRoom) newTileStar->PulseUp();
    else newTileStar->StopPulsing();
}

void ToolManager::Update() {
    // A press while a part is dragged or after Done is not taken: it does nothing, now or later.
    if (isInert() || isPartDragged()) return;
    if (!object().engine().keys().TakeKeyDown(engine::Keys::Key::Back)) return;
    if (isMakingNewTile_) BackToStartPagePressed();
    else ExitToGamePressed();
}

void ToolManager::NewTilePressed() {
    if (isInert() || (craftMakingCanvas && craftMakingCanvas->object().activeSelf())) return;
    if (craftMakingCanvas) craftMakingCanvas->object().SetActive(true);
    StartTileMaking();
    isMakingNewTile_ = true;
    AudioManager::PlaySound(kNewCraftSound, nullptr);
}

void ToolManager::NextStepPressed() {
    if (isInert() || isPartDragged() || !isMakingNewTile_) return;
    GoToNextStep();
}

void ToolManager::BackToStartPagePressed() {
    if (isInert() || isPartDragged()) return;
    if (craftMakingCanvas) craftMakingCanvas->object().SetActive(false);
    ClearTheStage();
    isMakingNewTile_ = false;
    for (const engine::Ref<ToolPartSnapArea>& slot : snapAreas)
        if (slot) slot->ClearTheStage();
    AudioManager::PlaySound(kCloseSound, nullptr);
}

void ToolManager::FinishCraft(const char* doneSound) {
    ToggleNextStepButton(false, true);
    CreateNewTileImage();
    if (CraftsManager::Instance()) {
        LeaveThroughKeyhole();
        isCraftDone_ = true;
    } else {
        BackToStartPagePressed();
    }
    ClearTheStage();
    hasReachedFinalStep = false;
    // With no object: the unload would cut a sound attached to this scene.
    AudioManager::PlaySound(doneSound, nullptr);
}

bool ToolManager::CreateNewTileImage() {
    currentCraftOnStage_ = SetSpecificCraft();
    const bool hasEmptyTile =
        std::any_of(tiles_.begin(), tiles_.end(), [](const engine::Ref<ToolTile>& tile) { return tile && tile->isEmpty(); });
    if (!hasEmptyTile) return false;
    CraftsManager* store = CraftsManager::Instance();
    if (!store) {
        engine::Log::Warning("Toolcraft not added, ok if scene is started directly");
        return false;
    }
    store->AddTool(currentCraftOnStage_, craftName, false);
    const auto records = store->GetTool(craftName);
    if (records && static_cast<int>(records->size()) >= numberOfTiles) ShowRoomForCraft(false);
    return true;
}

void ToolManager::RemoveTile(ToolTile* tile, CraftInfoPtr infoToRemove, bool isRemovedTile) {
    if (!tile || isInert() || (craftMakingCanvas && craftMakingCanvas->object().activeSelf())) return;
    if (isRemovedTile && tile->isEmpty()) return;
    ToolTile* next = tile->nextTile();
    if (!next || next->isEmpty()) {
        tile->Deactivate();
    } else {
        tile->SetupCraftImage(next->GetCraftData());
        RemoveTile(next, next->GetCraftData(), false);
    }
    if (isRemovedTile) RemoveFromStore(infoToRemove);
    if (newTileButton && !newTileButton->interactable) ShowRoomForCraft(true);
    // Once for each tile that changed, in the same frame.
    AudioManager::PlaySound(kDeleteSound, nullptr);
}

void ToolManager::RemoveFromStore(const CraftInfoPtr& infoToRemove) {
    CraftsManager* store = CraftsManager::Instance();
    if (!store) return;
    const std::vector<ToolCraftSpawner*> spawners = object().engine().FindObjectsOfType<ToolCraftSpawner>();
    if (spawners.empty()) {
        engine::Log::Error("No toolcraft objects are found in the world");
        return;
    }
    // Without a spawner of the kind the craft stays in the store.
    const bool servesKind = std::any_of(spawners.begin(), spawners.end(),
                                        [this](const ToolCraftSpawner* spawner) { return spawner->tool() == craftName; });
    if (servesKind) store->RemoveTool(infoToRemove, craftName);
}

void ToolManager::ExitToGamePressed() {
    if (isInert() || isPartDragged()) return;
    LeaveThroughKeyhole();
}

void ToolManager::LeaveThroughKeyhole() {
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
        hasLeft_ = true;
        break;
    }
    SetWorkshopFlag(false);
}

std::vector<engine::SpritePtr> ToolManager::GetBaseSprites() const {
    std::vector<engine::SpritePtr> sprites;
    for (const engine::Ref<engine::Image>& image : baseSprites) sprites.push_back(image ? image->sprite : nullptr);
    return sprites;
}

void ToolManager::ToggleShelfMove(bool isMoving) {
    if (isMoving) AudioManager::PlaySound(kShelfSound, shelfMoveSoundIndex_, nullptr);
    else AudioManager::StopSound(kShelfSound);
}

void ToolManager::TogglePartDragging(bool isDragging) {
    // An end without its start must not leave the count below zero, where exit would never act.
    numberOfPartsDragged_ = isDragging ? numberOfPartsDragged_ + 1 : std::max(0, numberOfPartsDragged_ - 1);
}

void ToolManager::ToggleNextStepButton(bool isActive, bool isWithStar) {
    if (nextStepButton) nextStepButton->SetActive(isActive);
    if (isWithStar && nextButtonStar) nextButtonStar->SetActive(isActive);
}

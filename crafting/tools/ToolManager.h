#pragma once
#include <vector>

#include "core/world/WorldManager.h"
#include "crafting/store/CraftInfo.h"
#include "crafting/tools/SceneTemplate.h"
#include "platform/render/Sprite.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Button;
class Canvas;
class Image;
class Object;
class ScrollRect;
}  // namespace engine

class PulsingUIImage;
class ToolPartSnapArea;
class CraftsManager;
class ToolTile;

// The controller of a tool workshop scene, opened over the paused world by the keyhole of its
// kind. Each kind's controller fixes craftName when it is made and fills the four steps below.
// When enabled it puts its two canvases where the world's camera looks (or switches its own camera
// on when the scene runs alone), marks a workshop open, and sets up the start page: one tile per
// craft of the kind, and the new-craft star pulsing while the kind has room for another craft.
// The new-craft button opens the making page; at Done the record goes to the craft store and the
// workshop closes through the keyhole. From Done on it ignores every button and the back key, so
// one craft is stored once.
class ToolManager : public engine::Component {
public:
    static constexpr int numberOfTiles = 10;

    WorldManager::ToolName craftName = WorldManager::ToolName::Plant;
    engine::Ref<engine::Object> testingCamera;
    engine::Ref<engine::Canvas> startPageCanvas;
    engine::Ref<engine::Canvas> craftMakingCanvas;
    engine::Ref<engine::Button> newTileButton;
    engine::Ref<PulsingUIImage> newTileStar;
    engine::Ref<engine::Object> nextStepButton;
    engine::Ref<engine::Object> nextButtonStar;
    // The images whose sprites (and, for slot kinds, positions) form the record.
    std::vector<engine::Ref<engine::Image>> baseSprites;
    // Scrolls the tiles; on only when the kind has crafts.
    engine::Ref<engine::ScrollRect> tileScrollingRectScript;
    SceneTemplate<ToolTile> tileTemplate;

    // The slots, in step order.
    std::vector<engine::Ref<ToolPartSnapArea>> snapAreas;
    // The slot of the current step; the kinds set it as their steps change.
    engine::Ref<ToolPartSnapArea> currentSnapArea;
    // Set by a slot kind on entering its last step: a part placed then shows Next with its star.
    bool hasReachedFinalStep = false;

    // Also registers the named actions the buttons bind to: "ExitToGamePressed",
    // "NewTilePressed", "NextStepPressed" and "BackToStartPagePressed".
    static engine::FieldList<ToolManager> Fields();
    // The one controller of the scene that object belongs to; none when it has none.
    static ToolManager* OfScene(const engine::Object& inScene);

    // Opens the making page for a new craft; ignored while it is open.
    void NewTilePressed();
    // The next step, or Done at the last; ignored while a part is being dragged.
    void NextStepPressed();
    // Abandons the craft in progress for the start page; ignored while a part is being dragged.
    void BackToStartPagePressed();
    // Closes the workshop through the world's keyhole of this kind; ignored while a part is being
    // dragged, and once the workshop has closed.
    void ExitToGamePressed();
    // The tile's delete button: every later craft moves one tile towards the front, and the
    // pressed tile's craft leaves the store (with a spawner of the kind in the world). Ignored on
    // an empty tile and while a craft is being made. The record is taken by value: the shift
    // gives the pressed tile its next tile's record.
    void RemoveTile(ToolTile* tile, CraftInfoPtr infoToRemove, bool isRemovedTile);
    // The shelf's slide: its sound loops while the shelf moves.
    void ToggleShelfMove(bool isMoving);
    // Part drags in progress; while any runs, the workshop is not left.
    void TogglePartDragging(bool isDragging);
    // Shows or hides Next; with isWithStar its star too, else the star keeps its state.
    void ToggleNextStepButton(bool isActive, bool isWithStar);
    // A part was placed in a slot or on the base: the kinds play the step's sound.
    virtual void WhenPartPlaced() {}
    // The sprites of the baseSprites images, in order.
    std::vector<engine::SpritePtr> GetBaseSprites() const;

    int shelfMoveSoundIndex() const { return shelfMoveSoundIndex_; }
    int numberOfPartsDragged() const { return numberOfPartsDragged_; }
    bool hasLeft() const { return hasLeft_; }
    bool isMakingNewTile() const { return isMakingNewTile_; }
    // Done handed its craft over: the workshop waits to be gone.
    bool isCraftDone() const { return isCraftDone_; }
    const std::vector<engine::Ref<ToolTile>>& tiles() const { return tiles_; }
    const CraftInfoPtr& currentCraftOnStage() const { return currentCraftOnStage_; }

protected:
    explicit ToolManager(WorldManager::ToolName kind) : craftName(kind) {}

    void OnEnable() override;
    void Update() override;

    // The kind's steps.
    virtual void StartTileMaking() = 0;
    virtual void GoToNextStep() = 0;
    // Builds the finished craft's record.
    virtual CraftInfoPtr SetSpecificCraft() = 0;
    virtual void ClearTheStage() = 0;

    // Done: the record goes to the craft store and the workshop closes, with the kind's Done sound;
    // without a store (the scene run alone) it returns to the start page. With a store the
    // workshop then ignores every button and the back key until it is gone.
    void FinishCraft(const char* doneSound);
    // Builds the record and hands it to the store when a tile is free for it; true when it did.
    bool CreateNewTileImage();

private:
    void PlaceCanvasesUnderCamera();
    void SetUpStartPage();
    void MakeTiles();
    void Populate(const CraftsManager& store);
    void ShowRoomForCraft(bool hasRoom);
    void RemoveFromStore(const CraftInfoPtr& infoToRemove);
    void LeaveThroughKeyhole();
    // Done or left: the workshop no longer answers.
    bool isInert() const { return hasLeft_ || isCraftDone_; }
    bool isPartDragged() const { return numberOfPartsDragged_ > 0; }

    int shelfMoveSoundIndex_ = 0;
    int numberOfPartsDragged_ = 0;
    bool hasLeft_ = false;
    bool isCraftDone_ = false;
    bool isMakingNewTile_ = false;
    std::vector<engine::Ref<ToolTile>> tiles_;
    CraftInfoPtr currentCraftOnStage_;
};

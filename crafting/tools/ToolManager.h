#pragma once
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Button;
class Canvas;
class Object;
}  // namespace engine

class PulsingUIImage;
class ToolPartSnapArea;

// The controller of a tool workshop scene, opened over the paused world by the keyhole of its
// kind. Each kind's controller (ToolManagers.h) fixes craftName when it is made. When enabled it
// puts its two canvases where the world's camera looks (or switches its own camera on when the
// scene runs alone), marks a workshop open, and sets up the start page: the new-craft star pulses
// while the kind has room for another craft. Leaving closes the scene through the keyhole.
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

    // The slot of the current step; the kinds set it as their steps change.
    engine::Ref<ToolPartSnapArea> currentSnapArea;
    // Set by a slot kind on entering its last step: a part placed then shows Next with its star.
    bool hasReachedFinalStep = false;

    // Also registers the named action "ExitToGamePressed" that the exit button binds to.
    static engine::FieldList<ToolManager> Fields();
    // The one controller of the scene that object belongs to; none when it has none.
    static ToolManager* OfScene(const engine::Object& inScene);

    // Closes the workshop through the world's keyhole of this kind; ignored while a part is being
    // dragged, and once the workshop has closed.
    void ExitToGamePressed();
    // The shelf's slide: its sound loops while the shelf moves.
    void ToggleShelfMove(bool isMoving);
    // Part drags in progress; while any runs, the workshop is not left.
    void TogglePartDragging(bool isDragging);
    // Shows or hides Next; with isWithStar its star too, else the star keeps its state.
    void ToggleNextStepButton(bool isActive, bool isWithStar);
    // A part was placed in a slot or on the base: the kinds play the step's sound.
    virtual void WhenPartPlaced() {}

    int shelfMoveSoundIndex() const { return shelfMoveSoundIndex_; }
    int numberOfPartsDragged() const { return numberOfPartsDragged_; }
    bool hasLeft() const { return hasLeft_; }

protected:
    explicit ToolManager(WorldManager::ToolName kind) : craftName(kind) {}

    void OnEnable() override;
    void Update() override;

private:
    void PlaceCanvasesUnderCamera();
    void SetUpStartPage();

    int shelfMoveSoundIndex_ = 0;
    int numberOfPartsDragged_ = 0;
    bool hasLeft_ = false;
};

#pragma once
#include "core/world/WorldManager.h"
#include "crafting/storystarters/FreeStepController.h"
#include "crafting/video/StoryVideoController.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Canvas;
}

class Storystarter;
class VideoStoryPlayer;

// What every story-starter workshop does around its pages: it opens where the world's camera
// looks, plays the story video first until it has been seen to its end once on this device, lets
// the child replay, pause and close the video, reads the back key, and leaves through the world's
// story starter of the same name (GetStorystarterTool). The workshops fill in their pages.
//
// While the story video unloads or reloads the world, the workshop ignores the back key and its
// buttons. Once it has left (or handed its craft over) it ignores them for good, so one finish
// never hands over or closes twice. The back key is taken only by a press the workshop acts on.
// The free-placement areas of a workshop find it as their controller.
class StorystarterWorkshop : public FreeStepController, public StoryVideoController {
public:
    engine::Ref<engine::Canvas> startPageCanvas;
    engine::Ref<engine::Canvas> partMakingCanvas;
    engine::Ref<VideoStoryPlayer> scriptVideoStoryPlayer;
    engine::Ref<Storystarter> storystarterObject;
    // The story video has not yet been seen to its end on this device.
    bool isShowingFirstTime = true;

    // The bindings of every workshop: "ExitToGamePressed", "StartVideoStory", "PauseVideoStory",
    // "ExitVideoStory" and "FinishedVideoPlaying".
    static engine::FieldList<StorystarterWorkshop> Fields();

    engine::Canvas* craftingCanvas() const override { return partMakingCanvas.Get(); }
    bool hasLeft() const { return hasLeft_; }

    // Leaves the workshop through the world's story starter (isNewCraft: a craft was just handed
    // over). Ignored while a part is dragged.
    void ExitToGamePressed(bool isNewCraft);
    void StartVideoStory();
    void PauseVideoStory();
    // The video's close button and the back key while it shows.
    void ExitVideoStory();
    void FinishedVideoPlaying();

    void FindStorystarter() override;
    void SaveVideoStatus() override;
    void ExitToGamePressed() override { ExitToGamePressed(false); }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    // A part is being dragged: the workshop is not left and its pages do not change.
    virtual bool IsPartBeingDragged() const { return false; }
    // The back key outside the video; by default it leaves the workshop.
    virtual void BackKeyPressed() { ExitToGamePressed(false); }
    // The workshop has left or handed its craft over; it shows no way forward any more.
    virtual void WhenFinished() {}

    // Buttons and the back key do nothing now: the world is unloading or loading again under the
    // video, or the workshop is done.
    bool IsIgnoringInput() const;
    // Nothing more is handed over or left after this.
    void MarkFinished();
    bool IsPlayerPlaying() const;

private:
    void FindWorldStorystarter();
    void TakeMainCamera(bool isPlacingCanvases);

    bool hasLeft_ = false;
};

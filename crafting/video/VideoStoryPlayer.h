#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Button;
class Camera;
class EventSystem;
class Image;
class Scene;
class VideoPlayer;
struct Texture;
}  // namespace engine

class StoryVideoController;

// The story video overlay of a story-starter workshop: it plays the story starter's clip full
// screen with close, pause and play buttons. Over the world it first has the world save, pause and
// unload, plays the clip while the world is gone, then loads the world again and, once every craft
// is back, hands the workshop back to its controller. Started without the world it plays in place.
// One video at a time: each step acts only in its own state.
class VideoStoryPlayer : public engine::Component {
public:
    enum class ScreenRatio { FourByThree = 0, SixteenByNine = 1, SixteenByTen = 2 };
    enum class State { Idle, UnloadingWorld, Playing, ReloadingWorld };

    // Set in the scene: one screen per ratio, indexed by its value.
    std::vector<engine::Ref<engine::Image>> videoScreens;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::Button> closeButton;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Button> pauseButton;
    // Renders while the world's main camera is gone; off in the scene.
    engine::Ref<engine::Camera> helpingCamera;
    // Covers the screen while the world unloads and loads; off in the scene.
    engine::Ref<engine::Image> loadingCurtain;
    // Takes the touches while the world and its event system are gone; off in the scene.
    engine::Ref<engine::EventSystem> videoEventSystem;

    static engine::FieldList<VideoStoryPlayer> Fields();

    // The first-visit video (isShowingToolAfter: the making page follows its end) or a replay.
    // Only when idle. A clip that cannot play is a warning; nothing unloads, and a first visit
    // goes on to the making page without counting the video as seen.
    void PlayVideo(bool isShowingToolAfter);
    // Pauses or resumes; only while playing.
    void PauseVideo();
    // Ends the video (isExitedEarly: the first-visit video closed before its end); only while
    // playing.
    void StopVideo(bool isExitedEarly);

    bool isPlayingVideo() const { return state_ == State::Playing; }
    State state() const { return state_; }
    bool isPaused() const { return isPaused_; }
    ScreenRatio cameraScreenRatio() const { return cameraScreenRatio_; }
    float screenSizeRatio() const { return screenSizeRatio_; }
    engine::Image* videoScreen() const { return videoScreen_.Get(); }
    const std::shared_ptr<engine::Texture>& renderTexture(ScreenRatio ratio) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static constexpr float kStallSeconds = 1;

    StoryVideoController* controller() const;
    void FindController();
    void ChooseScreen();
    std::vector<engine::Image*> buttonImages() const;
    std::string ClipName() const;

    void GoOnWithoutVideo();
    engine::Routine UnloadWorld();
    void OnSceneUnloaded(const std::string& sceneName);
    void OnSceneLoaded(engine::Scene& scene);
    void StartPlaying();
    void ActivateButtons();
    void WatchForPictures();
    void VideoFinished();
    void OnAllDataLoaded();

    engine::Ref<engine::VideoPlayer> videoPlayer_;
    engine::Ref<engine::Component> controller_;
    engine::Ref<engine::Image> videoScreen_;
    std::array<std::shared_ptr<engine::Texture>, 3> renderTextures_;
    ScreenRatio cameraScreenRatio_ = ScreenRatio::SixteenByNine;
    float screenSizeRatio_ = 0;

    State state_ = State::Idle;
    bool isPaused_ = false;
    bool isUnloadingWorld_ = false;
    bool isExitingToWorld_ = false;
    bool shouldShowToolAfterPlay_ = false;
    // The clip stopped giving pictures: its end does not count as seen.
    bool isClipBroken_ = false;
    std::uint64_t lastPictureVersion_ = 0;
    float secondsWithoutPicture_ = 0;
};

/*
 * Runs a story video as a chain of states: idle, unloading the world, playing, reloading the
 * world, then idle again. The steps are driven by events rather than by waiting: the scene's
 * unload starts the clip, the clip's end or a stall stops it, and the world's data being loaded
 * gives control back to the workshop's controller. If the world is not loaded when a video is
 * asked for, the unloading and reloading states are skipped. Flags set when a video starts or
 * stops are read at the end of the chain to choose what the controller does next.
 */
#include "crafting/video/VideoStoryPlayer.h"

#include "core/world/WorkshopScene.h"
#include "core/world/WorldManager.h"
#include "crafting/video/StoryVideoController.h"
#include "platform/app/Engine.h"
#include "platform/input/EventSystem.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoPlayer.h"

namespace {
constexpr const char* kWorldScene = "World";
constexpr const char* kUnloadRoutine = "UnloadWorld";
constexpr float kUnloadDelay = 0.02f;
constexpr float kFirstVisitFadeIn = 0.02f;
constexpr float kReplayFadeIn = 1;
constexpr float kButtonSwapSeconds = 0.3f;
constexpr float kFadeOutSeconds = 0.3f;
// The ratios are lower bounds tested from the widest down: 1920 by 1080 gives about 1.78 and is
// 16:9, 1280 by 800 gives 1.6 and is 16:10, and 1024 by 768 gives about 1.33 and falls through to
// 4:3.
constexpr float kWideRatio = 1.7f;
constexpr float kSixteenByTenRatio = 1.6f;

// A fade that starts over from where the picture is; an earlier fade's completion must not follow.
engine::TweenHandle FadeTo(engine::Image& image, float alpha, float seconds) {
    engine::Tweener::Current().KillTweensOf(&image, engine::TweenStop::Stop);
    return engine::Tweens::Fade(image, alpha, seconds);
}

void FadeTo(engine::Image* image, float alpha, float seconds) {
    if (image) FadeTo(*image, alpha, seconds);
}

engine::Image* ImageOf(const engine::Ref<engine::Button>& button) {
    return button ? button->GetComponent<engine::Image>() : nullptr;
}

// Fading changes only how a button looks, so its image must also stop taking touches, or an
// invisible button would still catch them.
void SetLive(const engine::Ref<engine::Button>& button, bool isLive) {
    if (!button) return;
    button->interactable = isLive;
    if (engine::Image* image = ImageOf(button)) image->raycastTarget = isLive;
}

template <class T>
void SetActive(const engine::Ref<T>& component, bool isActive) {
    if (component) component->object().SetActive(isActive);
}

bool IsWorldLoaded() { return engine::Engine::Current().scenes().GetSceneByName(kWorldScene) != nullptr; }
}  // namespace

engine::FieldList<VideoStoryPlayer> VideoStoryPlayer::Fields() {
    return engine::FieldList<VideoStoryPlayer>()
        .Add("videoScreens", &VideoStoryPlayer::videoScreens)
        .Add("background", &VideoStoryPlayer::background)
        .Add("closeButton", &VideoStoryPlayer::closeButton)
        .Add("playButton", &VideoStoryPlayer::playButton)
        .Add("pauseButton", &VideoStoryPlayer::pauseButton)
        .Add("helpingCamera", &VideoStoryPlayer::helpingCamera)
        .Add("loadingCurtain", &VideoStoryPlayer::loadingCurtain)
        .Add("videoEventSystem", &VideoStoryPlayer::videoEventSystem);
}

void VideoStoryPlayer::Awake() {
    videoPlayer_ = GetComponent<engine::VideoPlayer>();
    if (!videoPlayer_) engine::Log::Error("The story video player on " + object().Path() + " has no video player");
    if (!engine::Camera::main()) SetActive(helpingCamera, true);
    // Remembers that the workshop was opened over the world. It stays true from one video to the
    // next, so a replay unloads the world again, until PlayVideo finds the world not loaded.
    isUnloadingWorld_ = IsWorldLoaded();
    ChooseScreen();
    // Nothing of the overlay takes a touch before it has faded in.
    for (const auto* button : {&closeButton, &playButton, &pauseButton}) SetLive(*button, false);
    if (background) background->raycastTarget = false;
    FindController();
}

void VideoStoryPlayer::ChooseScreen() {
    // Without the world's camera the game's screen is what the video fills.
    const engine::Camera* camera = engine::Camera::main();
    const engine::ScreenSize& screen = object().engine().screen();
    const float width = static_cast<float>(camera ? camera->pixelWidth() : screen.width);
    const float height = static_cast<float>(camera ? camera->pixelHeight() : screen.height);
    // A height of zero gives a ratio of 0 and so the 4:3 screen, instead of a division by zero.
    screenSizeRatio_ = height > 0 ? width / height : 0;
    cameraScreenRatio_ = screenSizeRatio_ >= kWideRatio           ? ScreenRatio::SixteenByNine
                         : screenSizeRatio_ >= kSixteenByTenRatio ? ScreenRatio::SixteenByTen
                                                                  : ScreenRatio::FourByThree;
    // The index is the enum's value, not the order of widths: a 1280 by 800 screen picks index 2.
    // The list set in the scene must follow the same order; a list that is too short leaves the
    // video without a screen.
    const auto index = static_cast<std::size_t>(cameraScreenRatio_);
    videoScreen_ = index < videoScreens.size() ? videoScreens[index] : engine::Ref<engine::Image>();
    if (!videoScreen_) engine::Log::Warning("The story video player on " + object().Path() + " has no screen of its ratio");
    // All three textures are made, even without a video player, so renderTexture has one to return
    // for each ratio. Only the chosen one becomes the player's target.
    for (auto& texture : renderTextures_) texture = std::make_shared<engine::Texture>();
    engine::VideoPlayer* player = videoPlayer_.Get();
    if (!player) return;
    player->targetImage = videoScreen_;
    player->SetTargetTexture(renderTextures_[index]);
    renderTextures_[index]->Release();
}

const std::shared_ptr<engine::Texture>& VideoStoryPlayer::renderTexture(ScreenRatio ratio) const {
    return renderTextures_[static_cast<std::size_t>(ratio)];
}

void VideoStoryPlayer::FindController() {
    // The first match wins. StoryVideoController is not itself a component, so the reference is
    // kept to the component and controller() casts it back at each use, giving null when there is
    // none.
    for (const auto& found : object().scene()->objects())
        for (const auto& component : found->components())
            if (dynamic_cast<StoryVideoController*>(component.get())) {
                controller_ = component.get();
                return;
            }
    engine::Log::Warning("The story video player on " + object().Path() + " found no workshop controller");
}

StoryVideoController* VideoStoryPlayer::controller() const {
    return dynamic_cast<StoryVideoController*>(controller_.Get());
}

void VideoStoryPlayer::OnEnable() {
    engine::SceneManager& scenes = object().engine().scenes();
    // Each subscription is keyed by this object, which lets OnDisable remove exactly these. While
    // disabled, the player hears neither the scenes nor the end of the clip, so a chain under way
    // would not move on.
    scenes.sceneUnloaded.Subscribe(this, [this](const std::string& name) { OnSceneUnloaded(name); });
    scenes.sceneLoaded.Subscribe(this, [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneLoaded(scene); });
    WorldManager::allDataLoaded.Subscribe(this, [this] { OnAllDataLoaded(); });
    if (engine::VideoPlayer* player = videoPlayer_.Get())
        player->loopPointReached.Subscribe(this, [this](engine::VideoPlayer&) { VideoFinished(); });
}

void VideoStoryPlayer::OnDisable() {
    engine::SceneManager& scenes = object().engine().scenes();
    scenes.sceneUnloaded.Unsubscribe(this);
    scenes.sceneLoaded.Unsubscribe(this);
    WorldManager::allDataLoaded.Unsubscribe(this);
    if (engine::VideoPlayer* player = videoPlayer_.Get()) player->loopPointReached.Unsubscribe(this);
}

std::string VideoStoryPlayer::ClipName() const {
    const engine::VideoPlayer* player = videoPlayer_.Get();
    return player && player->clip ? player->clip->name : std::string("(none)");
}

void VideoStoryPlayer::PlayVideo(bool isShowingToolAfter) {
    if (state_ != State::Idle) return;
    engine::VideoPlayer* player = videoPlayer_.Get();
    // Checked before anything unloads: a clip that cannot play must not leave the child without the world.
    if (!player || !player->Prepare()) {
        engine::Log::Warning("The story video \"" + ClipName() + "\" cannot play; the workshop goes on without it");
        // Must be set before GoOnWithoutVideo, which reads it to decide whether the making page
        // opens.
        shouldShowToolAfterPlay_ = isShowingToolAfter;
        GoOnWithoutVideo();
        return;
    }
    shouldShowToolAfterPlay_ = isShowingToolAfter;
    isClipBroken_ = false;
    // Here the clip does not start yet; OnSceneUnloaded starts it once the world is gone.
    if (isUnloadingWorld_ && IsWorldLoaded()) {
        state_ = State::UnloadingWorld;
        StartRoutine(kUnloadRoutine, UnloadWorld());
        return;
    }
    // With no world to unload, clearing this makes StopVideo end in Idle and not load a world.
    isUnloadingWorld_ = false;
    StartPlaying();
}

void VideoStoryPlayer::GoOnWithoutVideo() {
    StoryVideoController* workshop = controller();
    if (!workshop) return;
    workshop->isVideoActive = false;
    if (shouldShowToolAfterPlay_) workshop->StorystarterButtonPressed();
    shouldShowToolAfterPlay_ = false;
}

engine::Routine VideoStoryPlayer::UnloadWorld() {
    if (WorldManager* world = WorldManager::Instance()) {
        world->SetExitingGame();
        world->SetGamePaused(true);
        world->ToggleButtonsActive(false);
    }
    SetActive(loadingCurtain, true);
    // Read before the helping camera goes on, so that the lookup finds the world's camera. The
    // comparison below covers a helping camera that was already the main one, which must not be
    // switched off.
    engine::Camera* mainCamera = engine::Camera::main();
    SetActive(helpingCamera, true);
    if (mainCamera && mainCamera != helpingCamera.Get()) mainCamera->object().SetActive(false);
    // At 60 frames a second this is a little more than one frame, so the curtain and the helping
    // camera can be drawn before the unload begins.
    co_await engine::seconds(kUnloadDelay);
    object().engine().scenes().UnloadSceneAsync(kWorldScene);
}

void VideoStoryPlayer::OnSceneUnloaded(const std::string& sceneName) {
    // Other scenes may unload at any time; only the world's unload, asked for by this player,
    // starts the clip.
    if (state_ != State::UnloadingWorld || sceneName != kWorldScene) return;
    // Switched on only now that the world's own event system has gone with its scene, so the two
    // do not run side by side.
    SetActive(videoEventSystem, true);
    StartPlaying();
}

void VideoStoryPlayer::StartPlaying() {
    state_ = State::Playing;
    isPaused_ = false;
    secondsWithoutPicture_ = 0;
    if (engine::VideoPlayer* player = videoPlayer_.Get()) {
        player->Play();
        // Stall watching starts from the version the texture has now, so the next change counts as
        // the first picture.
        lastPictureVersion_ = player->texture()->version;
    }
    if (background) background->raycastTarget = true;
    // A first visit appears almost at once, in 0.02 seconds, while a replay fades in over a full
    // second.
    const float seconds = shouldShowToolAfterPlay_ ? kFirstVisitFadeIn : kReplayFadeIn;
    FadeTo(background.Get(), 1, seconds);
    FadeTo(ImageOf(closeButton), 1, seconds);
    // The pause button's fade stands for all of them, since they take equally long. Without that
    // image there is no completion to wait for, so the buttons go live at once; otherwise they
    // would stay dead and the curtain would stay up.
    if (engine::Image* pause = ImageOf(pauseButton)) FadeTo(*pause, 1, seconds).OnComplete([this] { ActivateButtons(); });
    else ActivateButtons();
    FadeTo(videoScreen_.Get(), 1, seconds);
}

void VideoStoryPlayer::ActivateButtons() {
    // The video may have stopped before the fade was over, and its buttons must then stay dead.
    if (state_ != State::Playing) return;
    SetLive(closeButton, true);
    SetLive(pauseButton, true);
    SetActive(loadingCurtain, false);
}

void VideoStoryPlayer::PauseVideo() {
    engine::VideoPlayer* player = videoPlayer_.Get();
    if (state_ != State::Playing || !player) return;
    isPaused_ = !isPaused_;
    if (isPaused_) player->Pause();
    else player->Play();
    // The two buttons cross-fade in the same place of the control flow: on pausing, pause goes to
    // 0 and play to 1 over 0.3 seconds. Which one takes touches changes at once, without waiting
    // for the fade.
    FadeTo(ImageOf(pauseButton), isPaused_ ? 0.0f : 1.0f, kButtonSwapSeconds);
    FadeTo(ImageOf(playButton), isPaused_ ? 1.0f : 0.0f, kButtonSwapSeconds);
    SetLive(playButton, isPaused_);
    SetLive(pauseButton, !isPaused_);
}

void VideoStoryPlayer::Update() {
    // Paused time does not count as a stall. The count is kept, though: 0.4 seconds without a
    // picture before a pause go on from 0.4 after it.
    if (state_ == State::Playing && !isPaused_ && videoPlayer_) WatchForPictures();
}

// A clip cut short, or one the decoder gives up on, stops showing pictures before its end.
void VideoStoryPlayer::WatchForPictures() {
    const std::uint64_t version = videoPlayer_->texture()->version;
    if (version != lastPictureVersion_) {
        lastPictureVersion_ = version;
        secondsWithoutPicture_ = 0;
        return;
    }
    // Adds up frame times since the last new picture. With frames of 0.25 seconds the sum reaches
    // 1 on the fourth, and the video ends there, since only a smaller sum goes on waiting.
    secondsWithoutPicture_ += object().engine().clock().deltaTime();
    if (secondsWithoutPicture_ < kStallSeconds) return;
    engine::Log::Warning("The story video \"" + ClipName() + "\" gave no picture for a second; it ends here");
    // Set before the stop because OnAllDataLoaded reads it later and then leaves out
    // SaveVideoStatus.
    isClipBroken_ = true;
    StopVideo(false);
}

void VideoStoryPlayer::VideoFinished() {
    if (state_ == State::Playing) StopVideo(false);
}

void VideoStoryPlayer::StopVideo(bool isExitedEarly) {
    // Makes a second call harmless, such as the clip's end arriving after the close button: the
    // world is not loaded twice.
    if (state_ != State::Playing) return;
    isPaused_ = false;
    engine::VideoPlayer* player = videoPlayer_.Get();
    if (player) player->Stop();
    if (background) background->raycastTarget = false;
    FadeTo(background.Get(), 0, kFadeOutSeconds);
    // The list can hold null for a missing button or image; the pointer form of FadeTo skips
    // those.
    for (engine::Image* image : buttonImages()) FadeTo(image, 0, kFadeOutSeconds);
    for (const auto* button : {&closeButton, &playButton, &pauseButton}) SetLive(*button, false);
    FadeTo(videoScreen_.Get(), 0, kFadeOutSeconds);
    if (player) player->texture()->Release();
    if (StoryVideoController* workshop = controller()) workshop->isVideoActive = false;
    if (!isUnloadingWorld_) {
        state_ = State::Idle;
        return;
    }
    state_ = State::ReloadingWorld;
    // The video's event system and camera go off before the load begins, because the world brings
    // its own.
    SetActive(videoEventSystem, false);
    SetActive(helpingCamera, false);
    object().engine().scenes().LoadSceneAsync(kWorldScene, engine::LoadSceneMode::Additive);
    SetActive(loadingCurtain, true);
    // Kept for OnAllDataLoaded, which runs when the load is complete and by then cannot tell how
    // the video ended.
    isExitingToWorld_ = isExitedEarly;
}

std::vector<engine::Image*> VideoStoryPlayer::buttonImages() const {
    return {ImageOf(closeButton), ImageOf(pauseButton), ImageOf(playButton)};
}

void VideoStoryPlayer::OnSceneLoaded(engine::Scene& scene) {
    // What the world makes at run time belongs to the world, not to this workshop's scene.
    if (state_ == State::ReloadingWorld && scene.name() == kWorldScene) object().engine().scenes().SetActiveScene(&scene);
}

void VideoStoryPlayer::OnAllDataLoaded() {
    if (state_ != State::ReloadingWorld) return;
    // Idle first: what the controller does next may start the next video.
    state_ = State::Idle;
    StoryVideoController* workshop = controller();
    // Comes before the other controller calls, because the story starter found earlier went away
    // with the unloaded world.
    if (workshop) workshop->FindStorystarter();
    SetActive(loadingCurtain, false);
    // A video closed early goes back to the world: it is not saved as seen, and the making page
    // does not open.
    if (isExitingToWorld_) {
        isExitingToWorld_ = false;
        if (workshop) workshop->ExitToGamePressed();
        return;
    }
    // A first-visit video that reached its end is saved as seen and the making page opens. After a
    // broken clip only the page opens, and after a replay neither happens.
    if (shouldShowToolAfterPlay_ && workshop) {
        if (!isClipBroken_) workshop->SaveVideoStatus();
        workshop->StorystarterButtonPressed();
    }
    shouldShowToolAfterPlay_ = false;
    WorkshopScene::TakeOverWorld();
}


/*
 * Plays the intro clip in an overlay and clears it away afterwards. Awake collects the player, the
 * sound source and the pictures, and OnEnable hooks the end of the clip to StopVideo. PlayVideo
 * shows the overlay and fades the pictures in, at once or through a delayed routine; StopVideo
 * undoes this whether the clip ended, the exit button was pressed or the menu asked for it.
 */
#include "frontend/IntroStoryPlayer.h"

#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/tween/Tweener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"
#include "platform/video/VideoPlayer.h"

namespace {
constexpr const char* kPlayRoutine = "PlayVideo";
// White with zero alpha, so fading back to 1 shows the picture untinted.
constexpr engine::Color kHidden{1, 1, 1, 0};
}  // namespace

engine::FieldList<IntroStoryPlayer> IntroStoryPlayer::Fields() {
    engine::NamedActions::Register<IntroStoryPlayer>("StopVideo", &IntroStoryPlayer::StopVideo);
    return engine::FieldList<IntroStoryPlayer>().Add("exitButton", &IntroStoryPlayer::exitButton);
}

// Falls back to this object when it has no parent, so the result is never null.
engine::Object* IntroStoryPlayer::overlay() const {
    engine::Transform* parent = transform().parent();
    return parent ? &parent->object() : &object();
}

void IntroStoryPlayer::Awake() {
    videoPlayer_ = GetComponent<engine::VideoPlayer>();
    audioSource_ = GetComponent<engine::AudioSource>();
    if (!videoPlayer_) engine::Log::Error("The intro player on " + object().Path() + " has no video player");
    videoScreen_ = videoPlayer_ ? videoPlayer_->targetImage : engine::Ref<engine::Image>();
    // The first picture of the overlay that is not the video's own.
    for (engine::Image* image : overlay()->GetComponentsInChildren<engine::Image>(true))
        if (image != videoScreen_.Get()) {
            background_ = image;
            break;
        }
    // Stays null without a video screen; OnEnable and ReleaseRenderTexture both test for that.
    renderTexture_ = videoScreen_ ? videoPlayer_->texture() : nullptr;
}

void IntroStoryPlayer::OnEnable() {
    engine::VideoPlayer* player = videoPlayer_.Get();
    if (!player) return;
    player->loopPointReached.Subscribe(this, [this](engine::VideoPlayer&) { StopVideo(); });
    if (!renderTexture_) return;
    player->SetTargetTexture(renderTexture_);
    ReleaseRenderTexture();
}

void IntroStoryPlayer::OnDisable() {
    if (engine::VideoPlayer* player = videoPlayer_.Get()) player->loopPointReached.Unsubscribe(this);
}

std::vector<engine::Image*> IntroStoryPlayer::images() const {
    // Entries may be null, so callers check each one before use.
    return {background_.Get(), videoScreen_.Get(), exitButton.Get()};
}

bool IntroStoryPlayer::isShowing() const { return overlay()->activeSelf(); }

void IntroStoryPlayer::PlayVideo(bool isAtStart) {
    // Activated before the delay, so isShowing is already true while the start is pending and the
    // menu's Back key can cancel it.
    overlay()->SetActive(true);
    if (isAtStart) {
        StartRoutine(kPlayRoutine, PlayAfterDelay());
        return;
    }
    if (engine::VideoPlayer* player = videoPlayer_.Get()) player->Play();
    for (engine::Image* image : images())
        if (image) engine::Tweens::Fade(*image, 1, fadeInSeconds);
}

engine::Routine IntroStoryPlayer::PlayAfterDelay() {
    co_await engine::seconds(startDelay);
    // The second call takes the immediate branch, so the routine is not started again.
    PlayVideo(false);
}

void IntroStoryPlayer::StopVideo() {
    engine::VideoPlayer* player = videoPlayer_.Get();
    if (!player) return;
    // Cancels a start still waiting out its delay, which would otherwise reopen the overlay after
    // it was closed.
    StopRoutine(kPlayRoutine);
    player->Stop();
    if (engine::AudioSource* source = audioSource_.Get()) source->Stop();
    // A fade still running would bring a hidden picture back.
    for (engine::Image* image : images()) {
        if (!image) continue;
        engine::Tweener::Current().KillTweensOf(image, engine::TweenStop::Stop);
        image->color = kHidden;
    }
    ReleaseRenderTexture();
    overlay()->SetActive(false);
}

void IntroStoryPlayer::ReleaseRenderTexture() {
    // The pointer is kept, so the next OnEnable can attach the same texture again.
    if (renderTexture_) renderTexture_->Release();
}

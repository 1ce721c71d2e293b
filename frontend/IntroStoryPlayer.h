#pragma once
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class AudioSource;
class Image;
class VideoPlayer;
struct Texture;
}  // namespace engine

// The menu's intro overlay: it sits on a child of the overlay object, shows the overlay, plays the
// intro clip into the video screen with its sound on a separate source, and hides it all again.
// The overlay is inactive outside PlayVideo ... StopVideo.
class IntroStoryPlayer : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Image> exitButton;

    // Also registers the named action "StopVideo" for the exit button.
    static engine::FieldList<IntroStoryPlayer> Fields();

    // Shows the overlay and plays the intro, after 0.2 seconds when isAtStart.
    void PlayVideo(bool isAtStart);
    // Stops and hides everything; does nothing without a video player.
    void StopVideo();
    bool isShowing() const;

    engine::Image* videoScreen() const { return videoScreen_.Get(); }
    engine::Image* background() const { return background_.Get(); }
    const std::shared_ptr<engine::Texture>& renderTexture() const { return renderTexture_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    static constexpr float startDelay = 0.2f;
    static constexpr float fadeInSeconds = 1;

    engine::Object* overlay() const;
    std::vector<engine::Image*> images() const;
    void ReleaseRenderTexture();
    engine::Routine PlayAfterDelay();

    engine::Ref<engine::Image> videoScreen_;
    engine::Ref<engine::Image> background_;
    std::shared_ptr<engine::Texture> renderTexture_;
    engine::Ref<engine::VideoPlayer> videoPlayer_;
    engine::Ref<engine::AudioSource> audioSource_;
};

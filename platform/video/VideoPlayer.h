#pragma once
#include <memory>
#include <optional>

#include "platform/audio/AudioClip.h"
#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/video/VideoClip.h"

namespace engine {

class AudioSource;
class SpriteRenderer;
class Image;
class VideoDecoder;

// Plays a video clip into a texture, shown by a sprite (give the player a SpriteRenderer or an
// interface Image to show it), with the clip's sound through an AudioSource, whose mixer group the sound takes.
// The picture follows the game clock, so headless runs step through a clip frame by frame on
// the fixed clock. Disabling the player stops it.
class VideoPlayer : public Component {
public:
    VideoClipPtr clip;
    bool isLooping = false;
    bool playOnAwake = false;
    float pixelsPerUnit = 100;
    Ref<SpriteRenderer> targetRenderer;
    Ref<Image> targetImage;
    Ref<AudioSource> audioSource;

    // Raised once each time the clip reaches its end (also on every pass of a looping clip).
    Event<VideoPlayer&> loopPointReached;

    // Opens the clip and decodes its first picture, once per clip: whether it can play. A clip
    // missing, not a video or without a picture is a warning naming it and false.
    bool Prepare();
    // Starts from the beginning, or resumes a paused clip; the first picture shows at once.
    void Play();
    // Holds the picture and the sound where they are.
    void Pause();
    // Back to the beginning, not playing; the last picture stays in the texture.
    void Stop();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    // Seconds into the clip, the clip's length, and their ratio (0 to 1).
    double time() const { return time_; }
    double length() const;
    double progress() const;

    // The texture the pictures go to, and the sprite that shows it.
    const std::shared_ptr<Texture>& texture() const { return texture_; }
    const SpritePtr& sprite() const { return sprite_; }
    // Sends the pictures to another texture (a render texture of the game).
    void SetTargetTexture(std::shared_ptr<Texture> texture);

    VideoPlayer();
    ~VideoPlayer() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MakeSprite();
    // Targets set after creation take the picture when play starts.
    void ShowOnTargets();
    // Shows every picture due by the current time; reports the end of the clip.
    void ShowPicturesDue();
    void ReachEnd();
    void StartSound();

    std::unique_ptr<VideoDecoder> decoder_;
    VideoClipPtr prepared_;
    AudioClipPtr sound_;
    std::shared_ptr<Texture> texture_;
    SpritePtr sprite_;
    std::optional<double> pending_;  // time of a decoded picture not yet shown
    double time_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool decodedAll_ = false;
};

}  // namespace engine

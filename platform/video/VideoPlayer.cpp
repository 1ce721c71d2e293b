/*
 * Plays a video by advancing its own clock each frame and writing the pictures that have come due
 * into one texture, which a sprite shows on the target renderer and image. Play() prepares the
 * decoder and sound, LateUpdate() moves the time on, and ShowPicturesDue() decodes up to it and
 * detects the end. The sound runs on a separate audio source that is started, paused and stopped
 * alongside.
 */
#include "platform/video/VideoPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "platform/app/Engine.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "platform/video/VideoDecoder.h"

namespace engine {
namespace {
// Picture times are rounded in the file; this keeps a picture due exactly on its frame.
constexpr double kTimeTolerance = 1e-4;
}  // namespace

VideoPlayer::VideoPlayer() : texture_(std::make_shared<Texture>()) {}
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::Awake() { MakeSprite(); }

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

// Later pictures are written into the texture itself, so the targets can keep this sprite for the
// whole clip. A new one is needed only when the texture object is replaced.
void VideoPlayer::MakeSprite() {
    auto sprite = std::make_shared<Sprite>();
    sprite->name = "video " + object().Path();
    sprite->texture = texture_;
    sprite->pixelsPerUnit = pixelsPerUnit;
    sprite_ = sprite;
    ShowOnTargets();
}

void VideoPlayer::ShowOnTargets() {
    if (SpriteRenderer* renderer = targetRenderer.Get()) renderer->sprite = sprite_;
    if (Image* image = targetImage.Get()) image->sprite = sprite_;
}

void VideoPlayer::SetTargetTexture(std::shared_ptr<Texture> texture) {
    texture_ = texture ? std::move(texture) : std::make_shared<Texture>();
    MakeSprite();
}

double VideoPlayer::length() const { return decoder_ ? decoder_->length() : 0.0; }

double VideoPlayer::progress() const {
    const double total = length();
    return total > 0 ? std::clamp(time_ / total, 0.0, 1.0) : 0.0;
}

// Keeps the decoder while the clip is the same object, so replaying does not open the file again.
bool VideoPlayer::Prepare() {
    if (!clip) {
        Log::Warning("Video player on " + object().Path() + " has no clip");
        return false;
    }
    if (decoder_ && prepared_ == clip) return true;
    decoder_.reset();
    prepared_.reset();
    try {
        auto decoder = std::make_unique<VideoDecoder>(clip->file);
        // Decodes one picture as a trial, so a file without any fails here and not during
        // playback.
        if (!decoder->DecodeNext()) throw std::runtime_error("no picture in " + clip->file.string());
        decoder->Rewind();
        sound_ = VideoDecoder::DecodeSound(clip->file, "video " + clip->name);
        // Set only after every step that can throw, so a failure leaves no decoder and the next
        // Play() tries again.
        decoder_ = std::move(decoder);
        prepared_ = clip;
    } catch (const std::runtime_error& e) {
        Log::Warning("Video \"" + clip->name + "\" cannot play: " + e.what());
        return false;
    }
    return true;
}

void VideoPlayer::Play() {
    // Tested before playing_, which stays true during a pause; the other way round, a paused
    // player could not resume.
    if (paused_) {
        paused_ = false;
        if (AudioSource* source = audioSource.Get()) source->UnPause();
        return;
    }
    if (playing_) return;
    if (!isActiveAndEnabled()) {
        Log::Warning("Cannot play a disabled video player on " + object().Path());
        return;
    }
    if (!Prepare()) return;
    ShowOnTargets();
    decoder_->Rewind();
    pending_.reset();
    decodedAll_ = false;
    time_ = 0;
    playing_ = true;
    StartSound();
    ShowPicturesDue();
}

void VideoPlayer::StartSound() {
    AudioSource* source = audioSource.Get();
    if (!source || !sound_) return;
    source->clip = sound_;
    source->loop = isLooping;
    source->Play();
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    paused_ = true;
    if (AudioSource* source = audioSource.Get()) source->Pause();
}

void VideoPlayer::Stop() {
    const bool wasPlaying = playing_;
    playing_ = paused_ = false;
    time_ = 0;
    // A source is stopped only if this player was running, so after a clip has ended by itself the
    // source is left alone.
    if (AudioSource* source = audioSource.Get(); source && wasPlaying) source->Stop();
}

void VideoPlayer::LateUpdate() {
    if (!isPlaying()) return;
    time_ += object().engine().clock().deltaTime();
    ShowPicturesDue();
}

void VideoPlayer::ShowPicturesDue() {
    for (;;) {
        if (!pending_ && !decodedAll_) {
            pending_ = decoder_->DecodeNext();
            decodedAll_ = !pending_;
        }
        if (!pending_ || *pending_ > time_ + kTimeTolerance) break;
        decoder_->ConvertInto(*texture_);
        pending_.reset();
    }
    // The last picture stays up until the clip's full length has passed, not just until decoding
    // runs out.
    if (decodedAll_ && time_ + kTimeTolerance >= length()) ReachEnd();
}

void VideoPlayer::ReachEnd() {
    if (isLooping) {
        // Carries the overshoot into the next round: length 10 and time 10.02 continue at 0.02.
        time_ = std::max(0.0, time_ - length());
        decoder_->Rewind();
        decodedAll_ = false;
        StartSound();
    } else {
        time_ = length();
        playing_ = false;
    }
    // Raised after the state is settled, so a handler on a clip that does not loop can call Play()
    // to start it again.
    loopPointReached.Raise(*this);
}

}  // namespace engine

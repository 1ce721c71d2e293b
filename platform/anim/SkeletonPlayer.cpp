/*
 * Plays one clip at a time on a character by giving two child sprite renderers their pictures and
 * keeping a playback time. SetClip looks the clip up in the shared skeleton, restarts the time and
 * swaps the pictures. Each LateUpdate then moves the time on and copies the sorting fields to the
 * children, so a change to those fields shows without a new clip.
 */
#include "platform/anim/SkeletonPlayer.h"

#include <cmath>

#include "platform/app/Engine.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {
namespace {
const std::string kNoClip;
}

void SkeletonPlayer::Awake() {
    pose_ = MakePart("Pose");
    item_ = MakePart("HeldItem");
    // The parts must exist by now, since TakeClipPictures sets no pictures when either one is
    // missing.
    if (!startingClip.empty()) SetClip(startingClip, startingLoop);
    ShowClip();
}

Ref<SpriteRenderer> SkeletonPlayer::MakePart(const char* partName) {
    Object* part = object().engine().CreateObject(partName, &transform());
    return part->AddComponent<SpriteRenderer>();
}

bool SkeletonPlayer::SetClip(const std::string& name, bool loop) {
    const SkeletonData::Clip* clip = skeleton ? skeleton->FindClip(name) : nullptr;
    if (!clip) {
        if (warnedClips_.insert(name).second)
            Log::Warning("Skeleton " + (skeleton ? skeleton->name : std::string("(none)")) + " on " + object().Path() +
                         " has no clip \"" + name + "\"");
        return false;
    }
    // clip_ does not own the clip, and later frames read it again, so the skeleton data behind it
    // must stay alive.
    clip_ = clip;
    loop_ = loop;
    time_ = 0;
    TakeClipPictures();
    ShowClip();
    return true;
}

const std::string& SkeletonPlayer::clipName() const { return clip_ ? clip_->name : kNoClip; }
float SkeletonPlayer::clipDuration() const { return clip_ ? clip_->duration : 0.0f; }
bool SkeletonPlayer::isComplete() const { return clip_ && !loop_ && time_ >= clip_->duration; }

void SkeletonPlayer::LateUpdate() {
    if (clip_) {
        time_ += object().engine().clock().deltaTime();
        // With a 1.5 s clip, a time of 1.6 wraps to 0.1 when looping; a one-shot stops at exactly
        // 1.5, which is what makes isComplete true.
        time_ = loop_ ? std::fmod(time_, clip_->duration) : std::min(time_, clip_->duration);
    }
    ShowClip();
}

void SkeletonPlayer::TakeClipPictures() {
    SpriteRenderer* pose = pose_.Get();
    SpriteRenderer* item = item_.Get();
    if (!pose || !item) return;
    SpriteLibrary& sprites = object().engine().sprites();
    pose->sprite = sprites.Get(clip_->pose);
    item->sprite = clip_->item.empty() ? nullptr : sprites.Get(clip_->item);
    item->transform().SetLocalPosition({clip_->itemOffset.x, clip_->itemOffset.y, 0});
}

void SkeletonPlayer::ShowClip() {
    SpriteRenderer* pose = pose_.Get();
    SpriteRenderer* item = item_.Get();
    if (!pose || !item) return;
    pose->sortingLayerName = item->sortingLayerName = sortingLayerName;
    pose->sortingOrder = sortingOrder;
    item->sortingOrder = sortingOrder + 1;
}

}  // namespace engine

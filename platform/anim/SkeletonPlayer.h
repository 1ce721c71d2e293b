#pragma once
#include <string>
#include <unordered_set>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

namespace engine {

class SpriteRenderer;

// A character's clip player. It has one track (track 0): setting a clip replaces the one
// playing. The clip's pose and held item are drawn by two child objects, "Pose" and "HeldItem",
// each with a SpriteRenderer at this player's sorting layer and order (the item one above), so
// they draw with ordinary sprites and inside the object's sorting group.
class SkeletonPlayer : public Component {
public:
    SkeletonDataPtr skeleton;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;
    // Set when the player is created, if not empty.
    std::string startingClip;
    bool startingLoop = true;

    // Replaces the clip. A name the skeleton lacks keeps the current clip and its pose; it is
    // warned about once per player, since game code may ask for it on every change of state.
    bool SetClip(const std::string& clipName, bool loop);
    // The clip on track 0; a one-shot that has ended keeps its name.
    const std::string& clipName() const;
    float clipDuration() const;
    float clipTime() const { return time_; }
    bool loop() const { return loop_; }
    // True once a one-shot clip has played to its end.
    bool isComplete() const;

    SpriteRenderer* poseRenderer() const { return pose_.Get(); }
    SpriteRenderer* itemRenderer() const { return item_.Get(); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    Ref<SpriteRenderer> MakePart(const char* partName);
    // The clip's pictures, decoded when a clip first shows them.
    void TakeClipPictures();
    // Keeps the parts' sorting in step with this player's fields.
    void ShowClip();

    const SkeletonData::Clip* clip_ = nullptr;
    bool loop_ = false;
    float time_ = 0;
    Ref<SpriteRenderer> pose_;
    Ref<SpriteRenderer> item_;
    std::unordered_set<std::string> warnedClips_;
};

}  // namespace engine

#pragma once
#include <vector>

#include "objects/garden/Seed.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Animator;
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class DraggablesManager;
class HybridSeed;

// The seed machine standing in the garden: hidden until it is built, then a tap sends its worm
// out. It holds the hybrid seed last made in its workshop until a child takes it out, and knows
// the world picture of every seed kind.
class SeedMachineWorld : public engine::Component,
                         public engine::IPointerDownHandler,
                         public engine::AnimationEventReceiver {
public:
    // Set in the scene. Each seed picture is named after its kind followed by "SeedWorld".
    engine::Ref<engine::Transform> seedHolder;
    engine::Ref<engine::SpriteRenderer> seedMachineFront;
    engine::Ref<engine::SpriteRenderer> wormBody;
    engine::Ref<engine::SpriteRenderer> wormHead;
    std::vector<engine::SpritePtr> seedImages;

    SeedMachineWorld();
    static engine::FieldList<SeedMachineWorld> Fields();

    // Shows the machine and lets it take taps, once.
    void EnableMachine();
    // Shows the seed waiting in the machine as that kind; a seed already in the holder changes
    // instead of a second one being taken.
    void PlaceSeed(Seed::Type seedType);
    // The world picture of a seed kind; none, with a warning, when the machine has none.
    engine::SpritePtr FindSeedSprite(Seed::Type seedType) const;
    // A child takes the waiting seed out: it belongs to the garden's registry and the store lists it.
    void TakeSeed(HybridSeed& seed);

    HybridSeed* currentSeed() const { return currentSeed_.Get(); }
    bool isSeedMachineActive() const { return isSeedMachineActive_; }
    bool isAnimationPlaying() const { return isAnimationPlaying_; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    // The worm's clip has ended.
    void OnWormOut();

    engine::Ref<engine::Animator> thisAnimator;
    engine::Ref<engine::Collider2D> thisCollider;
    engine::Ref<engine::SpriteRenderer> thisSprite;
    engine::Ref<DraggablesManager> scriptDraggablesManager;
    engine::Ref<HybridSeed> currentSeed_;
    bool isSeedMachineActive_ = false;
    bool isAnimationPlaying_ = false;
};

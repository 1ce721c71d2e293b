/*
 * Runs the garden's seed machine, from switching on its renderers and collider to handing over a
 * seed. PlaceSeed borrows one seed from the store and keeps it in currentSeed_, where later calls
 * just change its kind; TakeSeed lets go of it, so the next call fetches another. Taps are
 * separate from this: one starts the worm's animation, and an event from the clip makes the
 * machine ready for the next.
 */
#include "crafting/storystarters/SeedMachineWorld.h"

#include "core/audio/AudioManager.h"
#include "core/world/DraggablesManager.h"
#include "core/world/SceneArea.h"
#include "crafting/store/CraftsManager.h"
#include "objects/garden/GardenNames.h"
#include "objects/garden/HybridSeed.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr const char* kWormOutFlag = "isWormOut";

void SwitchOn(engine::Renderer* renderer) {
    if (renderer) renderer->SetEnabled(true);
}
}  // namespace

// The clip names this event by text, so the string must match the one set in the animation.
SeedMachineWorld::SeedMachineWorld() { OnAnimationEvent("onWormOut", [this] { OnWormOut(); }); }

engine::FieldList<SeedMachineWorld> SeedMachineWorld::Fields() {
    return engine::FieldList<SeedMachineWorld>()
        .Add("seedHolder", &SeedMachineWorld::seedHolder)
        .Add("seedMachineFront", &SeedMachineWorld::seedMachineFront)
        .Add("wormBody", &SeedMachineWorld::wormBody)
        .Add("wormHead", &SeedMachineWorld::wormHead)
        .Add("seedImages", &SeedMachineWorld::seedImages);
}

void SeedMachineWorld::Awake() {
    thisAnimator = GetComponent<engine::Animator>();
    thisCollider = GetComponent<engine::Collider2D>();
    thisSprite = GetComponent<engine::SpriteRenderer>();
    const auto* sceneArea = GetComponentInParent<SceneArea>();
    // Outside a scene area there is no registry, and a seed taken out is then given none.
    scriptDraggablesManager = sceneArea ? sceneArea->dragablesHolder() : nullptr;
}

void SeedMachineWorld::EnableMachine() {
    // Both the load callback and the story starter call this, so repeats must be harmless.
    if (isSeedMachineActive_) return;
    isSeedMachineActive_ = true;
    if (thisCollider) thisCollider->SetEnabled(true);
    SwitchOn(thisSprite.Get());
    SwitchOn(seedMachineFront.Get());
    SwitchOn(wormBody.Get());
    SwitchOn(wormHead.Get());
}

void SeedMachineWorld::PlaceSeed(Seed::Type seedType) {
    CraftsManager* store = CraftsManager::Instance();
    if (!store || !store->isSeedCrafted()) return;
    // With a seed already held, only its picture, kind and machine link are renewed below, and the
    // pool is not asked again.
    if (!currentSeed_) {
        // An empty pool has been named by the store; the machine shows no seed.
        HybridSeed* seed = store->AddSeedToCrafts();
        if (!seed) return;
        currentSeed_ = seed;
        seed->object().SetActive(true);
        // The local position is set after the parent, so zero means the holder's own origin.
        seed->transform().SetParent(seedHolder.Get(), false);
        seed->transform().SetLocalPosition({0, 0, 0});
    }
    currentSeed_->SetSeedImage(FindSeedSprite(seedType), true);
    currentSeed_->seedType = seedType;
    currentSeed_->scriptSeedMachine = this;
}

engine::SpritePtr SeedMachineWorld::FindSeedSprite(Seed::Type seedType) const {
    // The name is the kind's text plus the ending: a kind written "Example" looks for
    // "ExampleSeedWorld". The match is exact, including upper and lower case.
    const std::string wanted = engine::EnumString(seedType) + "SeedWorld";
    for (const engine::SpritePtr& image : seedImages)
        if (image && image->name == wanted) return image;
    engine::Log::Warning("Seed image not found!");
    return nullptr;
}

void SeedMachineWorld::TakeSeed(HybridSeed& seed) {
    // Letting go first leaves the holder free, so a later PlaceSeed does not change the seed the
    // child has taken.
    currentSeed_ = nullptr;
    seed.SetDraggablesManager(scriptDraggablesManager.Get());
    if (CraftsManager* store = CraftsManager::Instance()) store->TakeSeed(seed);
}

void SeedMachineWorld::OnPointerDown(engine::PointerEventData& /*eventData*/) {
    // Taps during the clip are ignored. The flag is cleared in OnWormOut, so the machine takes
    // another tap only after the clip's event arrives.
    if (isAnimationPlaying_) return;
    isAnimationPlaying_ = true;
    if (thisAnimator) thisAnimator->SetBool(kWormOutFlag, true);
    AudioManager::PlaySound("seedMachine_wormOut", &transform());
}

void SeedMachineWorld::OnWormOut() {
    // The animator flag is lowered along with the lock, so the next tap raises it anew.
    if (thisAnimator) thisAnimator->SetBool(kWormOutFlag, false);
    isAnimationPlaying_ = false;
}

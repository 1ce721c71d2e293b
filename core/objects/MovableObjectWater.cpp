// A prop in water: the splash, sinking or floating, and the rocking of a floating prop.
#include "core/audio/AudioManager.h"
#include "core/objects/MovableObject.h"
#include "core/save/ObjectPooler.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/app/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/routine/Routine.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr const char* kSplashPool = "SplashAnimation";
constexpr const char* kRockingRoutine = "FloatingOnWater";
constexpr float kSinkingAlpha = 0.5f;
constexpr float kSinkingFadeSeconds = 0.5f;
constexpr int kFloatClip = 1;
constexpr int kSinkClip = 0;

// Gives null when no pooler exists, so a caller tests the result before using it.
engine::Object* TakeSplash() {
    ObjectPooler* pooler = ObjectPooler::Instance();
    return pooler ? pooler->GetPooledObject(kSplashPool) : nullptr;
}

// The splash is moved before it is activated, so it doesn't show for a moment where it was last
// used.
void ShowSplashAt(engine::Object& splash, engine::Vector3 at) {
    splash.transform().SetParent(nullptr, true);
    splash.transform().SetPosition(at);
    splash.SetActive(true);
}
}  // namespace

// The water flag has to be set before FloatingOnWater, whose routine runs only while it holds.
// CacheState merely schedules the write for a later frame, so the fall and the sorting layer set
// further down are still part of what gets saved.
void MovableObject::PlaceObjectInWater(StandingArea* standingPlace) {
    isObjectInWater = true;
    isObjectInHouse = false;
    CacheState();
    engine::Object* splash = TakeSplash();
    const engine::Vector3 firstPoint =
        !standingPoints.empty() && standingPoints.front() ? standingPoints.front()->position() : transform().position();
    int clip = kSinkClip;
    if (isFloatingOnWater) {
        // Nothing sinks, so the saved place is where it floats.
        currentWaterFall = 0;
        if (splash) ShowSplashAt(*splash, firstPoint);
        FloatingOnWater();
        clip = kFloatClip;
    } else if (standingPlace && standingPlace->tuftkinOrientation() != WorldManager::InteractionOrientations::straight) {
        // Reached only with a known area that is not straight; a null standingPlace counts as deep
        // and takes the sinking branch.
        StayAtSurface();
    } else {
        if (thisSprite) engine::Tweens::Fade(*thisSprite, kSinkingAlpha, kSinkingFadeSeconds);
        if (splash) ShowSplashAt(*splash, standingPoints.size() > 1 ? transform().position() : firstPoint);
    }
    AudioManager::PlaySound("release_OverWater", clip, &transform());
    if (splash) ObjectPooler::Instance()->ReturnToPool(splash, splashAnimationTime);
    SetSortingLayerName(std::string(engine::EnumName(WorldManager::LayerNames::Playground)));
}

// Also called at load. The tween is killed as well as the routine, because a swing restarts itself
// and an old one would go on turning the prop against the new.
void MovableObject::FloatingOnWater() {
    StopRoutine(kRockingRoutine);
    StopRocking();
    StartRoutine(kRockingRoutine, RockWhileInWater());
}

engine::Routine MovableObject::RockWhileInWater() {
    const bool startsUp = object().engine().app().random().Range(0, 2) == 0;
    Swing(startsUp ? floatingMovement : -floatingMovement);
    while (isObjectInWater) co_await engine::nextFrame();
    // The tween goes first, or it would overwrite the upright rotation set next.
    StopRocking();
    transform().SetLocalRotation(0);
}

// Each swing ends by starting the opposite one, for as long as nothing kills it.
void MovableObject::Swing(float toDegrees) {
    // Starting upright with floatingMovement 5, the targets run 5, -5, 5: the first swing covers 5
    // degrees, the later ones 10, in the same floatingTime.
    floatingMotion = engine::Tweens::Rotate(transform(), toDegrees, floatingTime, engine::Tweens::Space::Local);
    floatingMotion.OnComplete([this, toDegrees] { Swing(-toDegrees); });
}

void MovableObject::StopRocking() { floatingMotion.Kill(); }

/*
 * Runs a drink from a cup as a timed routine and keeps the cup's fullness and colour across saves.
 * Placing a full cup with a character starts the routine, which waits briefly, asks the holder to
 * drink, empties the cup and puts it down when the holder's clip ends. Removing the cup or
 * dragging the drinking holder cuts this short. The routine is started and stopped by one name, so
 * a cup has at most one drink under way.
 */
#include "objects/drinks/Cup.h"

#include "characters/Tuftkin.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr const char* kWithLiquid = "_isWithLiquid";
constexpr const char* kLiquidColor = "_liquidColor";
constexpr const char* kDrinkingRoutine = "WaitForDrinkingToFinish";
constexpr float kDrinkingDelaySeconds = 0.5f;
constexpr float kEmptyingSeconds = 0.05f;
constexpr float kHideInHandsSeconds = 1.0f / 3.0f;
constexpr float kShowAgainSeconds = 0.1f;
}  // namespace

engine::FieldList<Cup> Cup::Fields() {
    return engine::FieldList<Cup>::Extending(MovableObject::Fields())
        .Add("liquid", &Cup::liquid)
        .Add("isWithLiquid", &Cup::isWithLiquid);
}

void Cup::Initialize() {
    MovableObject::Initialize();
    // The value set in the scene is the fallback, so a cup without a saved state starts as the
    // scene made it.
    isWithLiquid = ReadSaved(kWithLiquid, isWithLiquid);
    if (!liquid) return;
    if (isWithLiquid) {
        liquid->color = ReadSaved(kLiquidColor, liquid->color);
    } else {
        // Saved empty, the cup must not show the drink the scene poured into it.
        liquid->color.a = 0;
    }
}

void Cup::CacheCurrentState() {
    WriteToInstanceFile(Key(kWithLiquid), isWithLiquid);
    if (liquid) WriteToInstanceFile(Key(kLiquidColor), liquid->color);
    MovableObject::CacheCurrentState();
}

void Cup::LoadCurrentCashedState() {
    CopyToObjectFile<bool>(Key(kWithLiquid));
    CopyToObjectFile<engine::Color>(Key(kLiquidColor));
    MovableObject::LoadCurrentCashedState();
}

bool Cup::DrinkLiquid() {
    if (!isWithLiquid) return false;
    if (liquid) engine::Tweens::Fade(*liquid, 0, kEmptyingSeconds);
    isWithLiquid = false;
    // Cached at once, so a drink that is interrupted later still leaves the cup empty.
    CacheState();
    return true;
}

void Cup::PutGlassDown() {
    Tuftkin* holder = currentHolder.Get();
    if (!holder) return;
    // The routine itself calls this as its last step, so stopping it here cuts nothing off.
    StopRoutine(kDrinkingRoutine);
    holder->StopDrinking();
    isDrinkedFrom = false;
}

void Cup::RestartDrinking() {
    StopRoutine(kDrinkingRoutine);
    StartRoutine(kDrinkingRoutine, WaitForDrinkingToFinish());
}

engine::Routine Cup::WaitForDrinkingToFinish() {
    co_await engine::seconds(kDrinkingDelaySeconds);
    // Read after the wait, because the cup can lose its holder during that half second.
    Tuftkin* holder = currentHolder.Get();
    if (!holder) {
        engine::Log::Error("Error when drinking from cup");
        co_return;
    }
    // A character that cannot drink now (lying down) leaves the cup full.
    if (!holder->DrinkFromCup()) co_return;
    DrinkLiquid();
    // Set only once the holder has agreed to drink, so LateUpdate ignores a drag during the first
    // wait.
    isDrinkedFrom = true;
    co_await engine::seconds(holder->GetAnimationLenght());
    PutGlassDown();
}

// The character's own clip shows the cup in its hands.
void Cup::PlaceSpeficObject() {
    // An empty cup is held without any drinking, but it is hidden in the hands all the same.
    if (isWithLiquid) RestartDrinking();
    if (thisSprite) engine::Tweens::Fade(*thisSprite, 0, kHideInHandsSeconds);
    if (liquid) liquid->SetEnabled(false);
}

void Cup::RemoveSpecificObject() {
    // Taken away before the first sip, it is not drunk either.
    StopRoutine(kDrinkingRoutine);
    isDrinkedFrom = false;
    if (thisSprite) engine::Tweens::Fade(*thisSprite, 1, kShowAgainSeconds);
    if (liquid) liquid->SetEnabled(true);
}

void Cup::LateUpdate() {
    const Tuftkin* holder = currentHolder.Get();
    // PutGlassDown clears the flag, so one drag ends the drink once.
    if (isDrinkedFrom && holder && holder->IsBeingDragged()) PutGlassDown();
}

/*
 * Bridges the menu and the world. Start launches the loading routine and fades the curtain; the
 * routine loads the world additively, drives the bar by time and then by load progress, and
 * finally unloads its own scene. The progress bar and the animator are both optional.
 */
#include "frontend/LoadingScreen.h"

#include "frontend/MainMenuManager.h"
#include "platform/anim/Animator.h"
#include "platform/app/Engine.h"
#include "platform/time/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

namespace {
constexpr const char* kWateringFlag = "isWatering";
constexpr const char* kLoadingRoutine = "LoadingScene";
}  // namespace

engine::FieldList<LoadingScreen> LoadingScreen::Fields() {
    return engine::FieldList<LoadingScreen>()
        .Add("curtain", &LoadingScreen::curtain)
        .Add("loadingBarImage", &LoadingScreen::loadingBarImage);
}

void LoadingScreen::Awake() { animator_ = GetComponentInChildren<engine::Animator>(true); }

void LoadingScreen::Start() {
    StartRoutine(kLoadingRoutine, LoadingScene(engine::EnumString(MainMenuManager::SceneNames::World)));
    if (curtain) engine::Tweens::Fade(*curtain, 0, curtainFadeSeconds);
}

void LoadingScreen::SetFill(float fill) {
    if (loadingBarImage) loadingBarImage->fillAmount = fill;
}

// Called every frame once the load is done, so the flag is written only while it is still false.
void LoadingScreen::StartWatering() {
    if (animator_ && !animator_->GetBool(kWateringFlag)) animator_->SetBool(kWateringFlag, true);
}

engine::Routine LoadingScreen::LoadingScene(std::string sceneName) {
    // This second matches the curtain's fade and is not counted in loadingTime_, so the scene
    // stays for at least 1 + 3 = 4 seconds.
    co_await engine::seconds(loadDelay);
    engine::SceneManager& scenes = object().engine().scenes();
    operation_ = scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    while (loadingTime_ < minLoadingTime) {
        loadingTime_ += engine::Time::deltaTime();
        // Shows elapsed time and not the load: 1.5 of 3 seconds gives 0.5.
        SetFill(loadingTime_ / minLoadingTime);
        if (operation_->progress() >= 1) StartWatering();
        co_await engine::nextFrame();
    }
    if (operation_->progress() < 1) {
        // The bar holds where the load is until it is done.
        SetFill(operation_->progress());
        StartWatering();
        while (operation_->progress() < 1) co_await engine::nextFrame();
    }
    SetFill(1);
    // Comes last, because this routine belongs to the scene being unloaded; the additive load is
    // what leaves the world standing.
    scenes.UnloadSceneAsync(object().scene()->name());
}

/*
 * Moves the game between the world and one workshop scene loaded on top of it. openScene is this
 * object's own record of what it opened, while the session flag is the signal that
 * WorldManager::Update reads too; Open sets both and Close clears both. Adopt restores only
 * openScene, so pausing and sound stay as they are unless TakeOverWorld is called as well.
 */
#include "core/world/WorkshopScene.h"

#include "core/audio/AudioManager.h"
#include "core/save/SessionManager.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace {
constexpr float kMixerSeconds = 1;
constexpr float kFull = 0;
constexpr float kSilent = -80;

struct MixerLevels {
    float music;
    float sfx;
    float tools;
};
constexpr MixerLevels kWorkshopOpen{kSilent, kSilent, kFull};
constexpr MixerLevels kWorkshopClosed{kFull, kFull, kSilent};

void SetMixer(MixerLevels levels) {
    AudioManager::SetMixerParameter("musicVolume", levels.music, kMixerSeconds);
    AudioManager::SetMixerParameter("sfxVolume", levels.sfx, kMixerSeconds);
    AudioManager::SetMixerParameter("toolsVolume", levels.tools, kMixerSeconds);
}

// Pausing also stores the world file, because SetGamePaused(true) ends in SaveState. The buttons
// take the opposite value of the pause flag.
void PauseWorld(bool isPaused) {
    WorldManager* world = WorldManager::Instance();
    if (!world) return;
    world->SetGamePaused(isPaused);
    world->ToggleButtonsActive(!isPaused);
}

void SetWorkshopFlag(bool isOpen) {
    if (SessionManager* session = SessionManager::Instance()) session->ToggleToolOrStorystarterOpened(isOpen);
}
}  // namespace

bool WorkshopScene::Open(const std::string& sceneName) {
    const SessionManager* session = SessionManager::Instance();
    // IsOpen covers a workshop opened through this object; the session flag also covers one opened
    // elsewhere.
    if (IsOpen() || (session && session->GetToolOrStorystarterOpen())) {
        engine::Log::Info("A workshop is open already; " + sceneName + " stays closed");
        return false;
    }
    engine::SceneManager& scenes = engine::Engine::Current().scenes();
    if (!scenes.Exists(sceneName)) {
        engine::Log::Error("Workshop scene not found: " + sceneName);
        return false;
    }
    SetWorkshopFlag(true);
    openScene = sceneName;
    scenes.LoadSceneAsync(sceneName, engine::LoadSceneMode::Additive);
    TakeOverWorld();
    return true;
}

void WorkshopScene::TakeOverWorld() {
    PauseWorld(true);
    SetMixer(kWorkshopOpen);
}

bool WorkshopScene::Adopt(const std::string& sceneName) {
    const SessionManager* session = SessionManager::Instance();
    // The flag test is the reverse of the one in Open: adopting needs a flag that is already set.
    if (IsOpen() || !session || !session->GetToolOrStorystarterOpen()) return false;
    if (!engine::Engine::Current().scenes().GetSceneByName(sceneName)) return false;
    openScene = sceneName;
    return true;
}

bool WorkshopScene::Close() {
    if (!IsOpen()) return false;
    // The unload needs the name, so openScene is cleared only after this call.
    engine::Engine::Current().scenes().UnloadSceneAsync(openScene);
    openScene.clear();
    PauseWorld(false);
    SetMixer(kWorkshopClosed);
    SetWorkshopFlag(false);
    return true;
}

/*
 * Marks an object's state as cached and stores its file when the game pauses or exits or the
 * application is paused, provided something was cached since the last store.
 */
#include "core/save/SaveBehaviour.h"

#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"

void SaveBehaviour::Awake() {
    cacheFile = engine::SaveSettings::Cache();
    fileName = name();
}

void SaveBehaviour::OnEnable() {
    WorldManager::gamePaused.Subscribe(this, [this](bool paused) {
        if (paused) SaveState();
    });
    WorldManager::exitingGameEvent.Subscribe(this, [this] { SaveState(); });
}

void SaveBehaviour::OnDisable() {
    WorldManager::gamePaused.Unsubscribe(this);
    WorldManager::exitingGameEvent.Unsubscribe(this);
}

void SaveBehaviour::OnApplicationPause(bool paused) {
    if (paused) SaveState();
}

void SaveBehaviour::CacheState() {
    isStateCached = true;
    CacheCurrentState();
}

void SaveBehaviour::SaveState() {
    engine::SaveStore& saves = object().engine().saves();
    // More than one trigger may fire for the same pause; the cleared flag makes the later ones do
    // nothing. If the file does not exist the flag stays set, so a later trigger tries again.
    if (!isStateCached || !saves.FileExists(fileName, cacheFile)) return;
    engine::Log::Editor("[EDITOR] Saving object state " + fileName);
    saves.Store(fileName);
    isStateCached = false;
}

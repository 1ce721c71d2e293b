/*
 * Keeps one session object across scene loads, sets the target frame rate, and reads and writes
 * the intro video flag in the preferences.
 */
#include "core/save/SessionManager.h"

#include "platform/app/Engine.h"

namespace {
constexpr const char* kIntroShownKey = "isIntroVideoShown";
}

void SessionManager::Awake() {
    // When the claim fails, neither the persistence nor the frame rate is touched.
    if (!ClaimInstance(this)) return;
    object().DontDestroyOnLoad();
    object().engine().app().SetTargetFrameRate(kFrameRate);
}

bool SessionManager::IsIntroVideoShown() const {
    return object().engine().saves().Read(kIntroShownKey, engine::SaveStore::DefaultFile, false, preferences);
}

void SessionManager::SetIntroVideoShown() { object().engine().saves().Write(kIntroShownKey, true, preferences); }

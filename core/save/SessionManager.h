#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"
#include "platform/storage/SaveSettings.h"

// Lives on the boot scene for the whole run: fixes the frame rate, keeps the preference that the
// intro video has been shown, and the run-time flag that a workshop is open (the back key then
// does not leave the world).
class SessionManager : public engine::Component, public engine::SingleInstance<SessionManager> {
public:
    static SessionManager* Instance() { return SingleInstance::Instance(); }

    bool IsIntroVideoShown() const;
    void SetIntroVideoShown();
    bool GetToolOrStorystarterOpen() const { return isToolOrStorystarterOpen; }
    void ToggleToolOrStorystarterOpened(bool isOpen) { isToolOrStorystarterOpen = isOpen; }

protected:
    void Awake() override;

private:
    static constexpr int kFrameRate = 30;
    engine::SaveSettings preferences = engine::SaveSettings::Preferences();
    bool isToolOrStorystarterOpen = false;
};

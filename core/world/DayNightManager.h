#pragma once
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

// The world's day or night mode; the world starts in the day.
class DayNightManager : public engine::Component, public engine::SingleInstance<DayNightManager> {
public:
    static DayNightManager* Instance() { return SingleInstance::Instance(); }

    bool isNight = false;

protected:
    void Awake() override { ClaimInstance(this); }
};

#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"

namespace engine {
class Image;
class Light2D;
}  // namespace engine

class House;

// Day and night from one button: the two sun lights change colour, the ambience loop changes,
// every house's window follows, and the button shows the mode a press would switch to. The mode
// is kept in the world file and restored, without a transition, once the world has loaded.
class DayNightManager : public engine::Component, public engine::SingleInstance<DayNightManager> {
public:
    static DayNightManager* Instance() { return SingleInstance::Instance(); }

    engine::Ref<engine::Light2D> sunLightBackAndForeground;
    engine::Ref<engine::Light2D> sunLightPlaground;
    engine::Ref<engine::Image> buttonImage;
    engine::SpritePtr daySprite;
    engine::SpritePtr nightSprite;
    engine::Color nightColorBackAndForeground{0.35f, 0.4f, 0.7f, 1};
    engine::Color nightColorPlayground{0.4f, 0.45f, 0.75f, 1};
    engine::Color nightColorHouse{1, 0.85f, 0.55f, 1};
    engine::Color dayColorHouseWindowClosed{0.8f, 0.78f, 0.74f, 1};
    float changeTime = 5;

    float extendedTime = 1;
    bool isNight = false;
    bool isChanging = false;
    std::vector<engine::Ref<House>> allHouses;

    // Also registers the named action "ToggleDayNightMode" that the button binds to.
    static engine::FieldList<DayNightManager> Fields();

    // The button's handler; ignored while a change runs, and before the world has loaded.
    void ToggleDayNightMode();
    engine::Routine ChangeButtonTimer(float time);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // On allDataLoaded: the saved mode at once.
    void RestoreDayOrNight();
    void ShowButton(const engine::SpritePtr& sprite);

    bool hasLoaded_ = false;
};

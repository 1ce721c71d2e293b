/*
 * Drives lights, ambience, button and houses from the one flag isNight, along two paths. After
 * loading, RestoreDayOrNight gathers the houses and applies the saved mode at once; a button press
 * runs ToggleDayNightMode, which flips the flag and fades to the new mode. A press has no effect
 * until the restore has run, and none while the timer of an earlier press is still counting.
 */
#include "core/world/DayNightManager.h"

#include "core/audio/AudioManager.h"
#include "core/world/HelperFunctions.h"
#include "core/world/House.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/render/Light2D.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kNightKey = "IsNightTime";
constexpr const char* kDayLoop = "dayLoop";
constexpr const char* kNightLoop = "nightLoop";
constexpr const char* kButtonSound = "buttonDayNight";
constexpr const char* kTimerRoutine = "ChangeButtonTimer";
constexpr engine::Color kDayColor{1, 1, 1, 1};
}  // namespace

engine::FieldList<DayNightManager> DayNightManager::Fields() {
    engine::NamedActions::Register<DayNightManager>("ToggleDayNightMode", &DayNightManager::ToggleDayNightMode);
    return engine::FieldList<DayNightManager>()
        .Add("sunLightBackAndForeground", &DayNightManager::sunLightBackAndForeground)
        .Add("sunLightPlaground", &DayNightManager::sunLightPlaground)
        .Add("buttonImage", &DayNightManager::buttonImage)
        .Add("daySprite", &DayNightManager::daySprite)
        .Add("nightSprite", &DayNightManager::nightSprite)
        .Add("nightColorBackAndForeground", &DayNightManager::nightColorBackAndForeground)
        .Add("nightColorPlayground", &DayNightManager::nightColorPlayground)
        .Add("nightColorHouse", &DayNightManager::nightColorHouse)
        .Add("dayColorHouseWindowClosed", &DayNightManager::dayColorHouseWindowClosed)
        .Add("changeTime", &DayNightManager::changeTime);
}

void DayNightManager::Awake() { ClaimInstance(this); }

void DayNightManager::OnEnable() {
    // Subscribed with this as the owner, which is how OnDisable takes the handler away again.
    WorldManager::allDataLoaded.Subscribe(this, [this] { RestoreDayOrNight(); });
    // A missing key reads as day. The value is only kept here; the houses get it once
    // allDataLoaded is raised.
    isNight = object().engine().saves().Read(kNightKey, false, engine::SaveSettings::Device());
}

void DayNightManager::OnDisable() { WorldManager::allDataLoaded.Unsubscribe(this); }

void DayNightManager::RestoreDayOrNight() {
    hasLoaded_ = true;
    // Emptied first, so another allDataLoaded does not list a house twice.
    allHouses.clear();
    for (House* house : object().engine().FindObjectsOfType<House>()) allHouses.emplace_back(house);
    if (isNight) {
        AudioManager::PlaySound(kNightLoop, nullptr);
        if (sunLightBackAndForeground) sunLightBackAndForeground->color = nightColorBackAndForeground;
        if (sunLightPlaground) sunLightPlaground->color = nightColorPlayground;
        // The button offers the other mode, hence the day picture at night.
        ShowButton(daySprite);
    } else {
        // Neither the lights nor the button are set for day, so the scene has to start out in its
        // day look.
        AudioManager::PlaySound(kDayLoop, nullptr);
    }
    for (const engine::Ref<House>& house : allHouses)
        if (house) house->SetDayOrNight(isNight);
}

void DayNightManager::ToggleDayNightMode() {
    if (isChanging || !hasLoaded_) return;
    // With the default values this is 5 + 1 = 6 seconds, so presses stay ignored for a second
    // after the fades end. It is started before isNight flips because ChangeButtonTimer picks its
    // picture from the mode being left: leaving day shows daySprite, the mode the next press leads
    // back to.
    StartRoutine(kTimerRoutine, ChangeButtonTimer(changeTime + extendedTime));
    // isNight still holds the old mode in these two calls: leaving night starts the day loop and
    // fades the night loop out.
    AudioManager::PlaySound(isNight ? kDayLoop : kNightLoop, nullptr);
    AudioManager::FadeOutEventSound(isNight ? kNightLoop : kDayLoop);
    AudioManager::PlaySound(kButtonSound, nullptr);

    isNight = !isNight;
    // Without a world the mode still changes on screen but is not stored.
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(kNightKey, isNight, world->SetNewStateCached());
    if (sunLightBackAndForeground)
        HelperFunctions::TweenLightColor(*sunLightBackAndForeground, isNight ? nightColorBackAndForeground : kDayColor,
                                         changeTime);
    if (sunLightPlaground)
        HelperFunctions::TweenLightColor(*sunLightPlaground, isNight ? nightColorPlayground : kDayColor, changeTime);
    // The windows get the same changeTime as the sun lights, so they fade together.
    for (const engine::Ref<House>& house : allHouses)
        if (house) house->WindowLightChange(isNight, changeTime);
}

engine::Routine DayNightManager::ChangeButtonTimer(float time) {
    ShowButton(isNight ? nightSprite : daySprite);
    isChanging = true;
    co_await engine::seconds(time);
    isChanging = false;
}

// A missing image or picture leaves the button as it is.
void DayNightManager::ShowButton(const engine::SpritePtr& sprite) {
    if (buttonImage && sprite) buttonImage->sprite = sprite;
}

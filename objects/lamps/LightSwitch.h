#pragma once
#include <string>

#include "core/objects/SwitchObject.h"
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {
class Light2D;
class SpriteRenderer;
}  // namespace engine

class Lamp;

// The tap switch of a lamp with three bulbs, of which only the one that suits where the lamp
// stands shines: outside or in water, in a house, or while dragged. It serves a house's wall lamp,
// which takes taps only while its house is open, and the crafted lamp, whose keys begin with
// "LampLight" and the lamp's craft number so that they move with the lamp's number. The switch
// keeps whether it is on, whether taps work and which bulb it last chose.
class LightSwitch : public SwitchObject {
public:
    // Set in the scene.
    bool isHouseLamp = true;
    engine::Ref<engine::Light2D> lightBulbPlayground;
    engine::Ref<engine::Light2D> lightBulbHouse;
    engine::Ref<engine::Light2D> lightBulbDrag;
    engine::SpritePtr turnedOnSprite;
    engine::SpritePtr turnedOffSprite;
    WorldManager::TuftkinsNames tuftkin = WorldManager::TuftkinsNames::Lumsa;

    engine::Ref<engine::Light2D> currentLightBulb;
    WorldManager::LayerNames currentLayerName = WorldManager::LayerNames::Background;
    bool isActive = false;
    bool isTurnedOn = false;
    // The prefix of the switch's save keys.
    std::string switchName;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    // The crafted lamp among the switch's parents, if any.
    engine::Ref<Lamp> parentLamp;

    static engine::FieldList<LightSwitch> Fields();

    WorldManager::TuftkinsNames owner() const { return tuftkin; }
    // The bulb of that layer becomes the one in use (lit instead of the old one while the light is on).
    void ChangeLightBulb(WorldManager::LayerNames layer);
    void ToogleLightActive(bool active);
    void ChangeLightState(bool turnOn);
    // The bulb the table gives a layer: dragged, outside, or any other place (a house).
    engine::Light2D* BulbFor(WorldManager::LayerNames layer) const;
    // The crafted lamp has its number: loading, the switch takes the state saved under it;
    // renumbered in play, it caches its state under the new number.
    void LampNumbered(bool isLoadingTime);
    // A pooled lamp made anew: off, on its playground bulb, as a switch without keys.
    void StartAsNewLamp();

    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override {}
    void CacheCurrentState() override;
    void LoadCurrentCashedState() override;

protected:
    // A lamp's saved state comes back at creation, so a house that starts first finds it restored;
    // a crafted lamp's waits for its number.
    void Awake() override;
    std::string SaveKeyPrefix() const override { return switchName; }

private:
    void FollowLamp();
    void RestoreSavedState();
};

#pragma once
#include <string>

#include "core/objects/SwitchObject.h"
#include "core/world/WorldManager.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {
class Light2D;
class SpriteRenderer;
}  // namespace engine

// The tap switch of a lamp with three bulbs, of which only the one that suits where the lamp
// stands shines: outside or in water, in a house, or while dragged. A house's wall lamp takes
// taps only while its house is open. The switch keeps whether it is on, whether taps work and
// which bulb it last chose.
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

    static engine::FieldList<LightSwitch> Fields();

    WorldManager::TuftkinsNames owner() const { return tuftkin; }
    // The bulb of that layer becomes the one in use (lit instead of the old one while the light is on).
    void ChangeLightBulb(WorldManager::LayerNames layer);
    void ToogleLightActive(bool active);
    void ChangeLightState(bool turnOn);
    // The bulb the table gives a layer: dragged, outside, or any other place (a house).
    engine::Light2D* BulbFor(WorldManager::LayerNames layer) const;

    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override {}
    void CacheCurrentState() override;
    void LoadCurrentCashedState() override;

protected:
    // The saved state comes back at creation, so a house that starts first finds it restored.
    void Awake() override;
    std::string SaveKeyPrefix() const override { return switchName; }

private:
    void RestoreSavedState();
};

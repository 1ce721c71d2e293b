#pragma once
#include <string>

#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Light2D;
}

class Lamp;

// The switch of a lamp with three bulbs, of which only the one that suits where the lamp stands
// is used: outside or in water, in a house, or while dragged. On a crafted lamp its save keys
// begin with "LampLight" and the lamp's craft number, so they move with the lamp's number.
class LightSwitch : public engine::Component {
public:
    // Set in the scene.
    bool isHouseLamp = true;
    engine::Ref<engine::Light2D> lightBulbPlayground;
    engine::Ref<engine::Light2D> lightBulbHouse;
    engine::Ref<engine::Light2D> lightBulbDrag;

    engine::Ref<engine::Light2D> currentLightBulb;
    WorldManager::LayerNames currentLayerName = WorldManager::LayerNames::Background;
    bool isTurnedOn = false;
    // The prefix of the switch's save keys.
    std::string switchName;
    engine::Ref<Lamp> parentLamp;

    static engine::FieldList<LightSwitch> Fields();

    // The bulb of that layer becomes the one in use (lit instead of the old one while the light is on).
    void ChangeLightBulb(WorldManager::LayerNames layer);
    // The crafted lamp's number: the keys' prefix follows it.
    void SetLampNumber(int craftNumber);
    // The bulb the table gives a layer: dragged, outside, or any other place (a house).
    engine::Light2D* BulbFor(WorldManager::LayerNames layer) const;

protected:
    void Awake() override;
};

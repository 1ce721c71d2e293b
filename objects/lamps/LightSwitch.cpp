#include "objects/lamps/LightSwitch.h"

#include "objects/lamps/Lamp.h"
#include "platform/render/Light2D.h"

namespace {
using Layer = WorldManager::LayerNames;

void Light(engine::Light2D* bulb, bool isOn) {
    if (bulb) bulb->SetEnabled(isOn);
}
}  // namespace

engine::FieldList<LightSwitch> LightSwitch::Fields() {
    return engine::FieldList<LightSwitch>()
        .Add("isHouseLamp", &LightSwitch::isHouseLamp)
        .Add("lightBulbPlayground", &LightSwitch::lightBulbPlayground)
        .Add("lightBulbHouse", &LightSwitch::lightBulbHouse)
        .Add("lightBulbDrag", &LightSwitch::lightBulbDrag);
}

void LightSwitch::Awake() {
    switchName = name();
    parentLamp = GetComponentInParent<Lamp>(true);
    if (parentLamp) {
        object().SetName(parentLamp->name());
        SetLampNumber(parentLamp->GetCraftID());
    }
    if (isHouseLamp) {
        currentLightBulb = lightBulbHouse;
        return;
    }
    currentLightBulb = lightBulbPlayground;
    currentLayerName = Layer::Playground;
}

void LightSwitch::SetLampNumber(int craftNumber) { switchName = "LampLight" + std::to_string(craftNumber); }

engine::Light2D* LightSwitch::BulbFor(Layer layer) const {
    switch (layer) {
        case Layer::Default: return lightBulbDrag.Get();
        case Layer::Playground: return lightBulbPlayground.Get();
        default: return lightBulbHouse.Get();
    }
}

void LightSwitch::ChangeLightBulb(Layer layer) {
    currentLayerName = layer;
    engine::Light2D* picked = BulbFor(layer);
    if (picked == currentLightBulb.Get()) return;
    if (isTurnedOn) {
        Light(currentLightBulb.Get(), false);
        Light(picked, true);
    }
    currentLightBulb = picked;
}

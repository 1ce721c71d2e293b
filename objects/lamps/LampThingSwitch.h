#pragma once
#include <vector>

#include "core/objects/SwitchObject.h"

namespace engine {
class Animator;
class SpriteRenderer;
}  // namespace engine

class LampThing;

// The switch on a lamp prop: each tap turns the lamp's light animation on or off, its light
// pictures on the layer the lamp shows. It keeps nothing: the lamp starts off every time.
class LampThingSwitch : public SwitchObject {
public:
    engine::Ref<LampThing> scriptLampThing;
    engine::Ref<engine::Animator> thisAnimator;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    bool isActive = true;
    bool isTurnedOn = false;
    std::vector<engine::Ref<engine::SpriteRenderer>> animationLights;
    WorldManager::TuftkinsNames tuftkin = WorldManager::TuftkinsNames::Lumsa;

    static engine::FieldList<LampThingSwitch> Fields();

    WorldManager::TuftkinsNames owner() const { return tuftkin; }
    void ToogleLightActive(bool active) { isActive = active; }
    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override {}

protected:
    void Start() override;
};

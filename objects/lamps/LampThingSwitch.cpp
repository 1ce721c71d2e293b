/*
 * Turns a lamp prop's light on or off at each tap through one animator flag. Start finds the lamp
 * and the animator on the switch's parents, and a tap does nothing while either is missing or the
 * switch is inactive.
 */
#include "objects/lamps/LampThingSwitch.h"

#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LampThing.h"
#include "platform/anim/Animator.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr const char* kTurnedOnFlag = "IsTurnedOn";
}  // namespace

engine::FieldList<LampThingSwitch> LampThingSwitch::Fields() {
    return engine::FieldList<LampThingSwitch>::Extending(StandingObject::Fields())
        .Add("animationLights", &LampThingSwitch::animationLights)
        .Add("tuftkin", &LampThingSwitch::tuftkin);
}

void LampThingSwitch::Start() {
    scriptLampThing = GetComponentInParent<LampThing>();
    thisAnimator = GetComponentInParent<engine::Animator>();
    thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    isActive = true;
    if (!scriptLampThing || !thisAnimator)
        engine::Log::Error("Lamp switch " + name() + " needs a lamp and an animator above it; taps do nothing");
}

void LampThingSwitch::OnTouchDownHandler() {
    if (!isActive || !scriptLampThing || !thisAnimator) return;
    isTurnedOn = !isTurnedOn;
    // The lamp's own picture, or its sorting group's, says where it shows now.
    const std::string layer = scriptLampThing->isWithSortingGroup ? scriptLampThing->GetSortingGroupLayerName()
                                                                   : scriptLampThing->GetSortingLayerName();
    // The layer is copied at each tap because the lamp may have been moved since the last one;
    // empty entries in the list are skipped.
    for (const engine::Ref<engine::SpriteRenderer>& light : animationLights)
        if (light) light->sortingLayerName = layer;
    // The flag starts false, so the first tap sends true and the second false.
    thisAnimator->SetBool(kTurnedOnFlag, isTurnedOn);
}

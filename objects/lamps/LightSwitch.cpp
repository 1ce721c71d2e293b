/*
 * Keeps a lamp's switch, its three bulbs, its sprite and its save keys in step. Awake names the
 * keys through FollowLamp and restores the saved state at once, but with a parent lamp the
 * restoring is left to LampNumbered. Taps go through ChangeLightState and moves between places
 * through ChangeLightBulb; both change the fields first and cache them last, so that the new
 * values are the ones stored.
 */
#include "objects/lamps/LightSwitch.h"

#include "core/audio/AudioManager.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/Lamp.h"
#include "platform/log/Log.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using Layer = WorldManager::LayerNames;

// Saved values are found by these exact strings, so a changed one would lose what was stored under
// the old.
constexpr const char* kTurnedOnKey = "_isTurnedOn";
constexpr const char* kActiveKey = "_isActive";
constexpr const char* kBulbKey = "_BulbName";

// Skips a missing bulb and one already as wanted, so callers need not check either.
void Light(engine::Light2D* bulb, bool isOn) {
    if (bulb && bulb->enabled() != isOn) bulb->SetEnabled(isOn);
}
}  // namespace

engine::FieldList<LightSwitch> LightSwitch::Fields() {
    return engine::FieldList<LightSwitch>::Extending(StandingObject::Fields())
        .Add("isHouseLamp", &LightSwitch::isHouseLamp)
        .Add("lightBulbPlayground", &LightSwitch::lightBulbPlayground)
        .Add("lightBulbHouse", &LightSwitch::lightBulbHouse)
        .Add("lightBulbDrag", &LightSwitch::lightBulbDrag)
        .Add("turnedOnSprite", &LightSwitch::turnedOnSprite)
        .Add("turnedOffSprite", &LightSwitch::turnedOffSprite)
        .Add("tuftkin", &LightSwitch::tuftkin);
}

void LightSwitch::Awake() {
    StandingObject::Awake();
    thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    parentLamp = GetComponentInParent<Lamp>(true);
    FollowLamp();
    if (!parentLamp) RestoreSavedState();
}

// The one place that names the keys: the object's own name, or on a crafted lamp the lamp's
// name (its copies' shared file) and "LampLight" with the lamp's number.
void LightSwitch::FollowLamp() {
    // Without a parent lamp the object's own name is the prefix, so renaming the object would lose
    // its saved state.
    if (!parentLamp) {
        switchName = name();
        return;
    }
    object().SetName(parentLamp->name());
    switchName = "LampLight" + std::to_string(parentLamp->GetCraftID());
}

void LightSwitch::LampNumbered(bool isLoadingTime) {
    // Looks again for a lamp that is not yet known, since FollowLamp takes the number from it.
    if (!parentLamp) parentLamp = GetComponentInParent<Lamp>(true);
    FollowLamp();
    // Renumbering in play keeps the fields and stores them under the prefix just set; cached
    // before FollowLamp, they would go under the old number.
    if (!isLoadingTime) {
        CacheState();
        return;
    }
    // A copy used before may still shine from its earlier bulb.
    Light(currentLightBulb.Get(), false);
    RestoreSavedState();
}

void LightSwitch::StartAsNewLamp() {
    // Must come before the bulb is reassigned below, or the old bulb would stay lit with nothing
    // pointing to it.
    Light(currentLightBulb.Get(), false);
    isActive = !isHouseLamp && tuftkin == WorldManager::TuftkinsNames::Tovrin;
    isTurnedOn = false;
    currentLightBulb = lightBulbPlayground;
    currentLayerName = Layer::Playground;
}

void LightSwitch::RestoreSavedState() {
    // A Tovrin switch that is no house lamp takes taps whatever was saved; the others start
    // inactive when nothing was.
    isActive = !isHouseLamp && tuftkin == WorldManager::TuftkinsNames::Tovrin ? true : ReadSaved(kActiveKey, false);
    if (isHouseLamp) {
        currentLightBulb = lightBulbHouse;
    } else {
        // The key holds a layer's name. "Playground", also the fallback, picks the playground
        // bulb; a name that is no layer is logged and becomes Background with the house bulb.
        const std::string saved = ReadSaved(kBulbKey, std::string("Playground"));
        const auto layer = engine::EnumFromName<Layer>(saved);
        if (saved != "Playground" && !layer) engine::Log::Warning("Unknown bulb name " + saved + " of " + switchName);
        currentLayerName = saved == "Playground" ? Layer::Playground : layer.value_or(Layer::Background);
        currentLightBulb = saved == "Playground" ? lightBulbPlayground : lightBulbHouse;
    }
    isTurnedOn = ReadSaved(kTurnedOnKey, false);
    // An off switch leaves bulbs and sprite as they are, so a caller whose bulb may be lit must
    // put it out first.
    if (!isTurnedOn) return;
    Light(currentLightBulb.Get(), true);
    if (isHouseLamp && thisSpriteRenderer && turnedOnSprite) thisSpriteRenderer->sprite = turnedOnSprite;
}

engine::Light2D* LightSwitch::BulbFor(Layer layer) const {
    switch (layer) {
        case Layer::Default: return lightBulbDrag.Get();
        case Layer::Playground: return lightBulbPlayground.Get();
        // Layers without a case of their own share the house bulb, and so would a newly added one.
        // The result is null where the scene sets no bulb.
        default: return lightBulbHouse.Get();
    }
}

void LightSwitch::OnTouchDownHandler() {
    // The flag holds back taps alone; ChangeLightState called directly works on an inactive switch
    // too.
    if (isActive) ChangeLightState(!isTurnedOn);
}

void LightSwitch::ChangeLightState(bool turnOn) {
    // Without an on sprite the picture stays unchanged in both directions.
    if (thisSpriteRenderer && turnedOnSprite) thisSpriteRenderer->sprite = turnOn ? turnedOnSprite : turnedOffSprite;
    isTurnedOn = turnOn;
    if (currentLightBulb) {
        Light(currentLightBulb.Get(), turnOn);
        CacheState();
    }
    AudioManager::PlaySound("lamp_" + engine::EnumString(tuftkin), &transform());
}

void LightSwitch::ChangeLightBulb(Layer layer) {
    // Recorded even when the bulb stays the same, because several layers share one bulb and the
    // layer is what gets saved.
    currentLayerName = layer;
    engine::Light2D* picked = BulbFor(layer);
    if (picked != currentLightBulb.Get()) {
        // While the light is off only the reference moves; the next switching on lights the new
        // bulb.
        if (isTurnedOn) {
            Light(currentLightBulb.Get(), false);
            Light(picked, true);
        }
        currentLightBulb = picked;
    }
    CacheState();
}

void LightSwitch::ToogleLightActive(bool active) {
    isActive = active;
    CacheState();
}

void LightSwitch::CacheCurrentState() {
    WriteToInstanceFile(Key(kTurnedOnKey), isTurnedOn);
    WriteToInstanceFile(Key(kActiveKey), isActive);
    WriteToInstanceFile(Key(kBulbKey), engine::EnumString(currentLayerName));
}

// The types must match what CacheCurrentState writes under these keys: two flags and a string.
void LightSwitch::LoadCurrentCashedState() {
    CopyToObjectFile<bool>(Key(kTurnedOnKey));
    CopyToObjectFile<bool>(Key(kActiveKey));
    CopyToObjectFile<std::string>(Key(kBulbKey));
}

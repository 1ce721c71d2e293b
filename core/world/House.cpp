/*
 * Keeps a house's door, curtain and window light in step with its saved flags and the time of day.
 * OnEnable gathers the parts and reads the door flag, and Start applies it; the curtain flag is
 * read later, when DayNightManager calls SetDayOrNight after the world has loaded. The window's
 * colour follows from isNightTime and isCurtainDown, and its fades pass through TweenWindowLight,
 * which replaces the one before.
 */
#include "core/world/House.h"

#include "core/audio/AudioManager.h"
#include "core/objects/DraggableObject.h"
#include "core/objects/TuftkinHotSpot.h"
#include "core/world/DayNightManager.h"
#include "core/world/DraggablesManager.h"
#include "core/world/HelperFunctions.h"
#include "core/world/HouseFacade.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/log/Log.h"
#include "platform/render/Light2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {
// Key puts the owner's name in front of these, which keeps houses apart in the save; two houses
// with the same tuftkin would share their flags.
constexpr const char* kOpenKey = "House_isHouseOpen";
constexpr const char* kCurtainKey = "House_isCurtainDown";
constexpr engine::Color kWhite{1, 1, 1, 1};

// The search goes below the object, so a seat taken on something it carries counts as well.
bool HasOccupiedPlace(const StandingObject& object) {
    for (const TuftkinHotSpot* place : object.object().GetComponentsInChildren<TuftkinHotSpot>(true))
        if (place->isBeingOccupied) return true;
    return false;
}
}  // namespace

engine::FieldList<House> House::Fields() {
    return engine::FieldList<House>()
        .Add("tuftkin", &House::tuftkin)
        .Add("curtainSprite", &House::curtainSprite)
        .Add("curtainDownPositionY", &House::curtainDownPositionY)
        .Add("windowLight", &House::windowLight);
}

std::string House::OwnerName() const { return engine::EnumString(tuftkin); }

std::string House::Key(const char* suffix) const { return OwnerName() + suffix; }

void House::OnEnable() {
    if (curtainSprite) {
        const engine::Vector3 up = curtainSprite->transform().localPosition();
        // The up height is wherever the curtain stands at this moment, so it has to be up when the
        // house is enabled. The down position keeps x and z and changes only the height.
        curtainUpPositionY = up.y;
        curtainDownPosition = {up.x, curtainDownPositionY, up.z};
    }
    scriptHouseFacade = GetComponentInChildren<HouseFacade>(true);
    if (scriptHouseFacade) scriptHouseFacade->SetParentHouse(*this);
    else engine::Log::Error("No house facade below the house of " + OwnerName());
    // Refilled on each enable, so places are not listed twice.
    hotSpots.clear();
    for (TuftkinHotSpot* place : object().GetComponentsInChildren<TuftkinHotSpot>(true)) hotSpots.emplace_back(place);
    houseLamp = GetComponentInChildren<LightSwitch>(true);
    // The colours are copied once; without a manager the house keeps the values it already has.
    if (const DayNightManager* dayNight = DayNightManager::Instance()) {
        dayColorCurtainDown = dayNight->dayColorHouseWindowClosed;
        nightColorHouse = dayNight->nightColorHouse;
    }
    // Closed unless saved open (the flag's own default is closed).
    isHouseDoorOpen = object().engine().saves().Read(Key(kOpenKey), isHouseDoorOpen, engine::SaveSettings::Device());
}

void House::Start() {
    if (isHouseDoorOpen && scriptHouseFacade) scriptHouseFacade->ShowOpenHouse();
    // Run for a closed house too, because its areas, places and objects have to be switched off.
    ToggleHouseOpen(isHouseDoorOpen, true);
}

void House::ToggleHouseOpen(bool isHouseOpen, bool isAtLoadTime) {
    isHouseDoorOpen = isHouseOpen;
    if (houseLamp) {
        houseLamp->ChangeLightBulb(isHouseOpen ? WorldManager::LayerNames::Default : WorldManager::LayerNames::HouseFront);
        houseLamp->ToogleLightActive(isHouseOpen);
    }
    for (const engine::Ref<StandingArea>& area : standingAreas())
        if (area) area->ToggleAreaActive(isHouseOpen);
    for (const engine::Ref<TuftkinHotSpot>& place : hotSpots)
        if (place) place->ToggleAreaActive(isHouseOpen);
    ToggleObjectColliders(isHouseOpen);
    // At load the flag has just come from the save, so it is not written back and the world's
    // SetNewStateCached is not called.
    if (isAtLoadTime) return;
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(Key(kOpenKey), isHouseOpen, world->SetNewStateCached());
}

void House::ToggleObjectColliders(bool isHouseOpen) {
    // Rebuilt on each call, since objects may have been brought in or taken out since the last
    // one.
    draggables.clear();
    if (DraggablesManager* registry = dragablesHolder())
        for (DraggableObject* resting : registry->GetDraggables()) draggables.emplace_back(resting);
    for (const engine::Ref<DraggableObject>& resting : draggables) {
        if (!resting) continue;
        // As a load does: what the object carries or holds follows it, and a prop whose seat is
        // taken stays untouchable. So do the switches on it (a lamp's), which no facade stops.
        for (StandingObject* part : resting->object().GetComponentsInChildren<StandingObject>(true))
            part->EnableCollider(isHouseOpen && !HasOccupiedPlace(*part));
    }
}

void House::CurtainButtonPressed() {
    // A press counts only with the door open and the curtain at rest, so a second press cannot
    // start a move against the first.
    if (!isHouseDoorOpen || isCurtainMoving || !curtainSprite) return;
    isCurtainMoving = true;
    // isCurtainDown still tells where the curtain is coming from, so a lowered one heads for the
    // up height. The completion holds a Ref and tests it, because the house may be gone by the
    // time the move ends.
    engine::Tweens::MoveAxis(curtainSprite->transform(), engine::Tweens::Axis::Y,
                             isCurtainDown ? curtainUpPositionY : curtainDownPositionY, curtainMoveTime,
                             engine::Tweens::Space::Local)
        .OnComplete([self = engine::Ref<House>(this)] {
            if (self) self->StopMovement();
        });
    // Must run before the flip: it is given the state being left. By day a lowered curtain passes
    // true and the window fades to white; a raised one passes false and it fades to
    // dayColorCurtainDown.
    CurtainPositionChange(isCurtainDown);
    isCurtainDown = !isCurtainDown;
    if (WorldManager* world = WorldManager::Instance())
        object().engine().saves().Write(Key(kCurtainKey), isCurtainDown, world->SetNewStateCached());
    AudioManager::PlaySound("curtain_" + OwnerName(), &curtainSprite->transform());
}

void House::CurtainPositionChange(bool isClosed) {
    // At night the window has one colour whatever the curtain does, as in WindowColor.
    if (isNightTime) return;
    TweenWindowLight(isClosed ? kWhite : dayColorCurtainDown, curtainMoveTime);
}

void House::SetDayOrNight(bool isNight) {
    isNightTime = isNight;
    // Without a curtain a saved "down" means nothing.
    isCurtainDown =
        curtainSprite && object().engine().saves().Read(Key(kCurtainKey), false, engine::SaveSettings::Device());
    // A fade still running would overwrite the colour set on the next line.
    lightTween.Kill();
    if (windowLight) windowLight->color = WindowColor();
    // isCurtainDown can be true here only if there is a curtainSprite, so the pointer needs no
    // test of its own.
    if (isCurtainDown) curtainSprite->transform().SetLocalPosition(curtainDownPosition);
}

void House::WindowLightChange(bool isNight, float changeTime) {
    // Set first because WindowColor reads it: turning to day with the curtain down gives
    // dayColorCurtainDown, with it up white.
    isNightTime = isNight;
    TweenWindowLight(WindowColor(), changeTime);
}

engine::Color House::WindowColor() const {
    if (isNightTime) return nightColorHouse;
    return isCurtainDown ? dayColorCurtainDown : kWhite;
}

void House::TweenWindowLight(engine::Color to, float duration) {
    // Two fades on one light would work against each other, so the latest request wins. If the
    // curtain is moved while night fades into day, the curtain's shorter or longer fade takes over
    // from the colour reached so far.
    lightTween.Kill();
    if (windowLight) lightTween = HelperFunctions::TweenLightColor(*windowLight, to, duration);
}

/*
 * Carries out the change between closed and open house for both doors. Each request is checked
 * against the house's open flag, then the pictures fade, the touchable door is swapped, the house
 * is told and a sound plays. ShowOpenHouse sets the same open look without fades, sound or a call
 * to the house.
 */
#include "core/world/HouseFacade.h"

#include "core/audio/AudioManager.h"
#include "core/world/House.h"
#include "core/world/HouseDoor.h"
#include "core/world/HouseDoorDown.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float kFadeSeconds = 0.5f;

// Only the alpha is taken, so a renderer keeps its own tint.
void ShowAt(engine::SpriteRenderer& renderer, engine::Color color) { renderer.color.a = color.a; }
}  // namespace

void HouseFacade::Awake() {
    upHouseDoor = GetComponentInChildren<HouseDoor>(true);
    partsToFade.clear();
    // Inactive children count too, and the upper door's own renderer is among them, so that door
    // fades together with the wall.
    for (engine::SpriteRenderer* part : object().GetComponentsInChildren<engine::SpriteRenderer>(true))
        partsToFade.emplace_back(part);
}

void HouseFacade::SetParentHouse(House& house) {
    // Until this link is set, DoorOpened and DoorClosed return without doing anything.
    parentHouse_ = &house;
    groundHouseDoor = house.GetComponentInChildren<HouseDoorDown>(true);
    doorDownSprite = groundHouseDoor ? groundHouseDoor->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void HouseFacade::SwitchDoors(bool isHouseOpen) {
    // The two doors get opposite states, so a tap can reach only the one that fits the house.
    if (upHouseDoor) upHouseDoor->ToggleCollider(!isHouseOpen);
    if (groundHouseDoor) groundHouseDoor->ToggleActive(isHouseOpen);
}

void HouseFacade::ShowOpenHouse() {
    if (doorDownSprite) ShowAt(*doorDownSprite, visibleColor);
    SwitchDoors(true);
    for (const engine::Ref<engine::SpriteRenderer>& part : partsToFade)
        if (part) ShowAt(*part, transparentColor);
}

void HouseFacade::DoorOpened() {
    House* house = parentHouse_.Get();
    // The house's flag is the only record of the state; a request for a house already open starts
    // no second fade or sound.
    if (!house || house->isHouseDoorOpen) return;
    if (doorDownSprite) engine::Tweens::Fade(*doorDownSprite, visibleColor.a, kFadeSeconds);
    SwitchDoors(true);
    for (const engine::Ref<engine::SpriteRenderer>& part : partsToFade)
        if (part) engine::Tweens::Fade(*part, transparentColor.a, kFadeSeconds);
    house->ToggleHouseOpen(true, false);
    PlayDoorSound();
}

void HouseFacade::DoorClosed() {
    House* house = parentHouse_.Get();
    if (!house || !house->isHouseDoorOpen) return;
    if (doorDownSprite) engine::Tweens::Fade(*doorDownSprite, transparentColor.a, kFadeSeconds);
    // Touches switch over at once, while the pictures are still fading for half a second.
    SwitchDoors(false);
    for (const engine::Ref<engine::SpriteRenderer>& part : partsToFade)
        if (part) engine::Tweens::Fade(*part, visibleColor.a, kFadeSeconds);
    house->ToggleHouseOpen(false, false);
    PlayDoorSound();
}

void HouseFacade::PlayDoorSound() {
    if (House* house = parentHouse_.Get()) AudioManager::PlaySound("doorButton_" + house->OwnerName(), &transform());
}

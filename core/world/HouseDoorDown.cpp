/*
 * Closes an open house by a tap on its ground door and tells characters when they enter or leave
 * the door's trigger. Touch down shows the half open picture; touch up restores the normal one and
 * passes the request to the facade, which decides whether there is anything to close.
 */
#include "core/world/HouseDoorDown.h"

#include "characters/Tuftkin.h"
#include "core/world/House.h"
#include "core/world/HouseFacade.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr const char* kCharacterTag = "Tuftkin";

Tuftkin* CharacterOf(engine::Collider2D& collider) {
    // The tag is compared first, so the parent search runs only for colliders marked as a
    // character's.
    return collider.object().tag() == kCharacterTag ? collider.object().GetComponentInParent<Tuftkin>() : nullptr;
}
}  // namespace

engine::FieldList<HouseDoorDown> HouseDoorDown::Fields() {
    return engine::FieldList<HouseDoorDown>::Extending(StandingObject::Fields())
        .Add("halfOpenDoorDown", &HouseDoorDown::halfOpenDoorDown);
}

void HouseDoorDown::Start() {
    thisSpriteRenderer = GetComponent<engine::SpriteRenderer>();
    if (thisSpriteRenderer) openDoorDown = thisSpriteRenderer->sprite;
    // The facade is copied from the house once, so the house must already hold it when Start runs.
    if (const House* house = GetComponentInParent<House>()) scriptHouseFacade = house->scriptHouseFacade;
}

void HouseDoorDown::ShowDoor(const engine::SpritePtr& sprite) {
    if (thisSpriteRenderer && sprite) thisSpriteRenderer->sprite = sprite;
}

void HouseDoorDown::OnTouchDownHandler() { ShowDoor(halfOpenDoorDown); }

void HouseDoorDown::OnTouchUpHandler() {
    ShowDoor(openDoorDown);
    if (scriptHouseFacade) scriptHouseFacade->DoorClosed();
}

void HouseDoorDown::ToggleActive(bool active) {
    if (thisCollider && thisCollider->enabled() != active) thisCollider->SetEnabled(active);
}

void HouseDoorDown::OnTriggerEnter2D(engine::Collider2D& other) {
    Tuftkin* character = CharacterOf(other);
    if (!character) return;
    isStandingOn = true;
    character->Enter(true);
}

void HouseDoorDown::OnTriggerStay2D(engine::Collider2D& other) {
    // One flag serves all characters. If two stand here and one leaves, the flag drops, and the
    // next stay contact of the other raises it and calls Enter(true) again.
    if (!isStandingOn) OnTriggerEnter2D(other);
}

void HouseDoorDown::OnTriggerExit2D(engine::Collider2D& other) {
    Tuftkin* character = CharacterOf(other);
    if (!character) return;
    isStandingOn = false;
    character->Enter(false);
}

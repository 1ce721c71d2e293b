#pragma once
#include "core/objects/SwitchObject.h"
#include "platform/render/SpriteLibrary.h"

namespace engine {
class SpriteRenderer;
}

class HouseFacade;

// The door on the ground of an open house: a tap closes the house on release. A character over
// it turns as if going through.
class HouseDoorDown : public SwitchObject {
public:
    engine::Ref<HouseFacade> scriptHouseFacade;
    bool isStandingOn = false;
    engine::Ref<engine::SpriteRenderer> thisSpriteRenderer;
    engine::SpritePtr openDoorDown;
    engine::SpritePtr halfOpenDoorDown;

    static engine::FieldList<HouseDoorDown> Fields();

    void OnTouchDownHandler() override;
    void OnTouchUpHandler() override;
    void ToggleActive(bool active);

protected:
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void ShowDoor(const engine::SpritePtr& sprite);
};

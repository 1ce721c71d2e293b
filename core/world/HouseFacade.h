#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace engine {
class SpriteRenderer;
}

class House;
class HouseDoor;
class HouseDoorDown;

// The front wall of a closed house with its upper door. Opening fades it away and shows the
// ground door; closing brings it back.
class HouseFacade : public engine::Component {
public:
    engine::Ref<HouseDoor> upHouseDoor;
    engine::Ref<HouseDoorDown> groundHouseDoor;
    std::vector<engine::Ref<engine::SpriteRenderer>> partsToFade;
    engine::Ref<engine::SpriteRenderer> doorDownSprite;
    engine::Color visibleColor{1, 1, 1, 1};
    engine::Color transparentColor{1, 1, 1, 0};

    House* parentHouse() const { return parentHouse_.Get(); }
    // Also finds the house's ground door and its picture.
    void SetParentHouse(House& house);
    // The open house at once: ground door shown and touchable, upper door not, facade invisible.
    void ShowOpenHouse();
    // Opening and closing by the doors; nothing when the house is already so.
    void DoorOpened();
    void DoorClosed();

protected:
    void Awake() override;

private:
    void SwitchDoors(bool isHouseOpen);
    void PlayDoorSound();

    engine::Ref<House> parentHouse_;
};

#pragma once
#include <vector>

#include "core/world/SceneArea.h"
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/FieldList.h"
#include "platform/tween/TweenHandle.h"

namespace engine {
class Light2D;
class SpriteRenderer;
}  // namespace engine

class DraggableObject;
class HouseFacade;
class LightSwitch;
class TuftkinHotSpot;

// A character's house: closed, its facade hides the rooms and their areas, places and objects
// take nothing; open, the rooms take objects and characters. An open house also moves its
// window curtain on request; the window light follows the curtain and the time of day. Open
// and curtain state are kept per house in the world file.
class House : public SceneArea {
public:
    WorldManager::TuftkinsNames tuftkin = WorldManager::TuftkinsNames::Lumsa;
    engine::Ref<engine::SpriteRenderer> curtainSprite;
    float curtainDownPositionY = 0;
    float curtainUpPositionY = 0;
    engine::Vector3 curtainDownPosition;
    bool isCurtainDown = false;
    bool isCurtainMoving = false;
    // Objects put back into the house when the world loads take touches only while it is open.
    bool isHouseDoorOpen = false;
    engine::Ref<engine::Light2D> windowLight;
    engine::Color dayColorCurtainDown{1, 1, 1, 1};
    engine::Color nightColorHouse{1, 1, 1, 1};
    engine::TweenHandle lightTween;
    bool isNightTime = false;
    float curtainMoveTime = 1;
    engine::Ref<LightSwitch> houseLamp;
    std::vector<engine::Ref<TuftkinHotSpot>> hotSpots;
    std::vector<engine::Ref<DraggableObject>> draggables;
    engine::Ref<HouseFacade> scriptHouseFacade;

    static engine::FieldList<House> Fields();

    WorldManager::TuftkinsNames owner() const { return tuftkin; }
    std::string OwnerName() const;

    void ToggleHouseOpen(bool isHouseOpen, bool isAtLoadTime);
    // The curtain switch: moves the curtain while the house is open and no move runs.
    void CurtainButtonPressed();
    // The window light for a curtain change; nothing at night.
    void CurtainPositionChange(bool isClosed);
    // The day/night restore: curtain and window light at once.
    void SetDayOrNight(bool isNight);
    void WindowLightChange(bool isNight, float changeTime);
    void StopMovement() { isCurtainMoving = false; }

protected:
    void OnEnable() override;
    void Start() override;

private:
    // Every object of the registry, what each carries or holds and the switches on them take
    // touches or not.
    void ToggleObjectColliders(bool isHouseOpen);
    void TweenWindowLight(engine::Color to, float duration);
    engine::Color WindowColor() const;
    std::string Key(const char* suffix) const;
};

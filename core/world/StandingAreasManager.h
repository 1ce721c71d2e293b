#pragma once
#include <optional>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/SingleInstance.h"

class DraggableObject;
class DraggablesManager;
class StandingArea;

// The ground test of the world: finds the standing area under an object's standing points,
// decides whether the object stands, and places it there. It sits in "World" before every
// draggable object, so its handler of allDataLoaded runs first.
class StandingAreasManager : public engine::Component, public engine::SingleInstance<StandingAreasManager> {
public:
    // Every house type and the bath follow CommonHouseFloor: the ground test relies on the order.
    enum class StandAreaType { CommonGround, Water, CommonHouseFloor, CharactersHouseStand, ItemsHouseStand,
                               WeeTuftkinsHouseStand, WeeTuftkinsRestArea, BathArea };

    static StandingAreasManager* Instance() { return SingleInstance::Instance(); }

    // The areas exist once the world has loaded.
    bool IsDataLoaded() const { return standingAreas.has_value(); }
    // True when all of the object's standing points lie in areas its kind may use; the winner,
    // the area holding most points, then places it.
    // With a saved location, that registry's switched-off areas count too: at load a closed
    // house's rooms still hold what was saved in them.
    bool IsCollidingWithGround(DraggableObject& objectThatChecksForCollison,
                               const DraggablesManager* savedLocation = nullptr);
    // The same counting without placing: the area that holds most of the object's points, if any.
    StandingArea* AreaHoldingMostPoints(DraggableObject& objectToCount, const DraggablesManager* savedLocation = nullptr);

    StandingArea* standingArea() const { return standingArea_.Get(); }
    int maxPointsCount() const { return maxPointsCount_; }
    int allPointsCount() const { return allPointsCount_; }

protected:
    void Awake() override { ClaimInstance(this); }
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectAreas();
    void Place(DraggableObject& object, StandingArea& winner) const;

    // Absent before the first allDataLoaded.
    std::optional<std::vector<engine::Ref<StandingArea>>> standingAreas;
    engine::Ref<StandingArea> standingArea_;
    int maxPointsCount_ = 0;
    int allPointsCount_ = 0;
};

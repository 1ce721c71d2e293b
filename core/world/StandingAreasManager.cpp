/*
 * Decides which standing area takes an object and hands the object over to it. Once the world has
 * loaded, the areas are gathered into one list; a ground test counts the object's points in the
 * areas open to it and keeps the sum and the best area in members. The sum decides whether the
 * object stands, the best area how it is placed and which registry receives it. Each test
 * overwrites the results of the one before.
 */
#include "core/world/StandingAreasManager.h"

#include "core/objects/DraggableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManager.h"
#include "platform/app/Engine.h"
#include "platform/log/Log.h"

namespace {
using StandAreaType = StandingAreasManager::StandAreaType;
using Kind = WorldManager::StandingObjects;

// The areas an object's kind may never use, and those its flags keep it from.
bool IsSkipped(const DraggableObject& object, StandAreaType type) {
    const bool weeOnly = type == StandAreaType::WeeTuftkinsHouseStand || type == StandAreaType::WeeTuftkinsRestArea;
    if (object.objectType == Kind::Movable && (weeOnly || type == StandAreaType::CharactersHouseStand)) return true;
    if (object.objectType == Kind::Tufkin && (weeOnly || type == StandAreaType::ItemsHouseStand)) return true;
    // BathArea comes last in the enum, so an object that cannot go inside is kept from the bath as
    // well; only CommonGround and Water pass this line.
    if (!object.canGoInside && type >= StandAreaType::CommonHouseFloor) return true;
    return !object.canGoInBath && type == StandAreaType::BathArea;
}
}  // namespace

void StandingAreasManager::OnEnable() {
    WorldManager::allDataLoaded.Subscribe(this, [this] { CollectAreas(); });
}

void StandingAreasManager::OnDisable() { WorldManager::allDataLoaded.Unsubscribe(this); }

void StandingAreasManager::CollectAreas() {
    // The list is replaced as a whole at each load notice, and even an empty one makes
    // IsDataLoaded true.
    std::vector<engine::Ref<StandingArea>> areas;
    for (StandingArea* area : object().engine().FindObjectsOfType<StandingArea>()) areas.emplace_back(area);
    standingAreas = std::move(areas);
}

StandingArea* StandingAreasManager::AreaHoldingMostPoints(DraggableObject& objectToCount,
                                                         const DraggablesManager* savedLocation) {
    standingArea_ = nullptr;
    maxPointsCount_ = 0;
    allPointsCount_ = 0;
    const std::vector<engine::Vector2> worldPoints = StandingArea::WorldPoints(objectToCount.standingPoints);
    static const std::vector<engine::Ref<StandingArea>> noAreas;
    for (const engine::Ref<StandingArea>& area : standingAreas ? *standingAreas : noAreas) {
        if (!area || IsSkipped(objectToCount, area->type())) continue;
        int count = 0;
        if (area->isActivated()) count = area->GetPointsOverlapCount(worldPoints);
        else if (savedLocation && area->Registry() == savedLocation) count = area->CountPointsInside(worldPoints);
        else continue;
        allPointsCount_ += count;
        // Strictly more only: the earlier area wins a tie.
        if (count > maxPointsCount_) {
            standingArea_ = area.Get();
            maxPointsCount_ = count;
        }
    }
    return standingArea_.Get();
}

bool StandingAreasManager::IsCollidingWithGround(DraggableObject& objectThatChecksForCollison,
                                                 const DraggablesManager* savedLocation) {
    AreaHoldingMostPoints(objectThatChecksForCollison, savedLocation);
    // With four points, counts of 1 and 3 in two areas sum to 4: the object stands and the area
    // with 3 takes it. Counts of 1 and 2 give 3, and it does not stand.
    const bool stands = allPointsCount_ >= static_cast<int>(objectThatChecksForCollison.standingPoints.size());
    if (!stands) return false;
    // No area has won when the object has no standing points: 0 >= 0 passes, so it is not placed,
    // yet the answer is true.
    if (standingArea_) Place(objectThatChecksForCollison, *standingArea_);
    else engine::Log::Error("Saving area not valid, object position not saved correctly");
    return true;
}

// The bath is placed like open ground, although IsSkipped ranks it with the house types.
void StandingAreasManager::Place(DraggableObject& object, StandingArea& winner) const {
    switch (winner.type()) {
        case StandAreaType::CommonGround:
        case StandAreaType::BathArea: object.PlaceObjectOutside(&winner, false); break;
        case StandAreaType::Water: object.PlaceObjectInWater(&winner); break;
        case StandAreaType::WeeTuftkinsRestArea: object.PlaceObjectInside(&winner, true); break;
        default: object.PlaceObjectInside(&winner, false); break;
    }
    // The placement has run; only the registry needs the links, so a broken link skips just that.
    DraggablesManager* registry = winner.Registry();
    if (registry) registry->BringObjectIn(object);
    else engine::Log::Error("Standing area " + winner.name() + " has no registry to take " + object.name() + " in");
}

/*
 * Counts how many of an object's points lie inside one area's collider. WorldPoints first turns
 * the points into plain world coordinates, which are then tested one by one. The counting that
 * heeds the on/off switch also stores its result; CountPointsInside ignores the switch and stores
 * nothing.
 */
#include "core/world/StandingArea.h"

#include "core/world/SceneArea.h"
#include "core/world/StandingAreaNames.h"
#include "core/world/WorldManagerNames.h"
#include "platform/physics/Collider2D.h"
#include "platform/scene/Transform.h"

engine::FieldList<StandingArea> StandingArea::Fields() {
    return engine::FieldList<StandingArea>()
        .Add("standType", &StandingArea::standType)
        .Add("layer", &StandingArea::layer)
        .Add("characterInteraction", &StandingArea::characterInteraction)
        .Add("direction", &StandingArea::direction)
        .Add("orientation", &StandingArea::orientation);
}

void StandingArea::Awake() { thisArea_ = GetComponent<engine::Collider2D>(); }

DraggablesManager* StandingArea::Registry() const {
    const SceneArea* sceneArea = parentSceneArea.Get();
    return sceneArea ? sceneArea->dragablesHolder() : nullptr;
}

// Missing points are dropped, so the result can be shorter than the list passed in and its indices
// need not match.
std::vector<engine::Vector2> StandingArea::WorldPoints(const std::vector<engine::Ref<engine::Transform>>& standingPoints) {
    std::vector<engine::Vector2> points;
    points.reserve(standingPoints.size());
    for (const engine::Ref<engine::Transform>& point : standingPoints)
        if (point) points.push_back(point->position().XY());
    return points;
}

int StandingArea::GetPointsOverlapCount(const std::vector<engine::Ref<engine::Transform>>& standingPoints) {
    return GetPointsOverlapCount(WorldPoints(standingPoints));
}

int StandingArea::GetPointsOverlapCount(std::span<const engine::Vector2> points) {
    if (!isActivated_) return 0;
    overlapCount_ = CountPointsInside(points);
    return overlapCount_;
}

int StandingArea::CountPointsInside(std::span<const engine::Vector2> points) const {
    // Until Awake has found a collider no point counts as inside, so the area cannot win the
    // ground test.
    if (!thisArea_) return 0;
    int count = 0;
    for (const engine::Vector2 point : points)
        if (thisArea_->OverlapPoint(point)) ++count;
    return count;
}

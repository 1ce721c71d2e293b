#include "core/world/StandingArea.h"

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

int StandingArea::GetPointsOverlapCount(const std::vector<engine::Ref<engine::Transform>>& standingPoints) {
    if (!isActivated_) return 0;
    overlapCount_ = 0;
    if (!thisArea_) return 0;
    for (const engine::Ref<engine::Transform>& point : standingPoints) {
        if (!point) continue;
        const engine::Vector3 at = point->position();
        if (thisArea_->OverlapPoint({at.x, at.y})) ++overlapCount_;
    }
    return overlapCount_;
}

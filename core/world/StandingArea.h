#pragma once
#include <span>
#include <vector>

#include "core/world/StandingAreasManager.h"
#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Collider2D;
}

class DraggablesManager;
class SceneArea;

// A region of ground, floor or water: what an object dropped there becomes, and the pose, facing
// and sorting layer a character takes there.
class StandingArea : public engine::Component {
public:
    StandingAreasManager::StandAreaType standType = StandingAreasManager::StandAreaType::CommonGround;
    WorldManager::LayerNames layer = WorldManager::LayerNames::Playground;
    WorldManager::CharacterInteractionTypes characterInteraction = WorldManager::CharacterInteractionTypes::stand;
    WorldManager::InteractionDirections direction = WorldManager::InteractionDirections::front;
    WorldManager::InteractionOrientations orientation = WorldManager::InteractionOrientations::straight;
    // Set by the scene area above when that is created.
    engine::Ref<SceneArea> parentSceneArea;

    static engine::FieldList<StandingArea> Fields();

    // The points whose (x, y) lie inside the area; 0 while switched off, keeping the last count.
    int GetPointsOverlapCount(const std::vector<engine::Ref<engine::Transform>>& standingPoints);
    // The same for points already in world coordinates: the ground test asks every area about
    // one object's points.
    int GetPointsOverlapCount(std::span<const engine::Vector2> points);
    // The points inside the area whether it is switched on or off.
    int CountPointsInside(std::span<const engine::Vector2> points) const;
    // The (x, y) of the points that exist.
    static std::vector<engine::Vector2> WorldPoints(const std::vector<engine::Ref<engine::Transform>>& standingPoints);
    void ToggleAreaActive(bool isActive) { isActivated_ = isActive; }
    void ChangeStandType(StandingAreasManager::StandAreaType newType) { standType = newType; }
    void ChangeLayer(WorldManager::LayerNames newLayer) { layer = newLayer; }
    void ChangeInteraction(WorldManager::CharacterInteractionTypes newInteraction) {
        characterInteraction = newInteraction;
    }
    void ChangeDirection(WorldManager::InteractionDirections newDirection) { direction = newDirection; }

    StandingAreasManager::StandAreaType type() const { return standType; }
    WorldManager::LayerNames layerName() const { return layer; }
    WorldManager::CharacterInteractionTypes interaction() const { return characterInteraction; }
    WorldManager::InteractionDirections tuftkinDirection() const { return direction; }
    WorldManager::InteractionOrientations tuftkinOrientation() const { return orientation; }
    engine::Collider2D* thisArea() const { return thisArea_.Get(); }
    // The registry of the area's location, through its scene area; none when a link is missing.
    DraggablesManager* Registry() const;
    int overlapCount() const { return overlapCount_; }
    bool isActivated() const { return isActivated_; }

protected:
    void Awake() override;

private:
    engine::Ref<engine::Collider2D> thisArea_;
    int overlapCount_ = 0;
    bool isActivated_ = true;
};

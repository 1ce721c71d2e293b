#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"

class DraggablesManager;
class SceneCommander;
class StandingArea;

// The base of the areas of a scene part (houses, the stage, playgrounds): links the part's
// commander, the registry below it and its standing areas, logging whichever is missing.
class SceneArea : public engine::Component {
public:
    SceneCommander* scriptSceneCommander() const { return scriptSceneCommander_.Get(); }
    DraggablesManager* dragablesHolder() const { return dragablesHolder_.Get(); }
    const std::vector<engine::Ref<StandingArea>>& standingAreas() const { return standingAreas_; }

protected:
    SceneArea() = default;
    void Awake() override;

private:
    engine::Ref<SceneCommander> scriptSceneCommander_;
    engine::Ref<DraggablesManager> dragablesHolder_;
    std::vector<engine::Ref<StandingArea>> standingAreas_;
};

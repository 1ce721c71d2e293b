/*
 * Wires one scene area to its neighbours in the hierarchy when it wakes: the commander above it,
 * then the registry and the standing areas below it. Each standing area also gets a link back,
 * which the ground test later follows from the winning area to the registry. A missing neighbour
 * is logged and its link stays empty, while the remaining links are still made.
 */
#include "core/world/SceneArea.h"

#include "core/world/DraggablesManager.h"
#include "core/world/SceneCommander.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/log/Log.h"
#include "platform/scene/Transform.h"

void SceneArea::Awake() {
    scriptSceneCommander_ = GetComponentInParent<SceneCommander>();
    const std::string partName =
        scriptSceneCommander_ ? std::string(engine::EnumName(scriptSceneCommander_->sceneName)) : std::string();
    if (!scriptSceneCommander_) engine::Log::Error("Scene area script should be placed below ScriptCommander in hierarchy");

    // Every one below, active or not: an area or registry switched on later still needs its links.
    dragablesHolder_ = GetComponentInChildren<DraggablesManager>(true);
    if (!dragablesHolder_) {
        const engine::Transform* parent = transform().parent();
        engine::Log::Error("There should be DraggablesManager script below Scene area script " + partName + "_" +
                           name() + "_" + (parent ? parent->name() : std::string()));
    }

    // Emptied first, so a repeated call would not list an area twice.
    standingAreas_.clear();
    for (StandingArea* area : object().GetComponentsInChildren<StandingArea>(true)) {
        area->parentSceneArea = this;
        standingAreas_.emplace_back(area);
    }
    if (standingAreas_.empty())
        engine::Log::Error("There needs to be at least one StandingArea script in Scene area" + partName);
}

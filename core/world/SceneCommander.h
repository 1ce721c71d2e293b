#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

// Marks the root object of a scene part of the world; the assembly gives it the part's number.
class SceneCommander : public engine::Component {
public:
    WorldManager::SceneNames sceneName = WorldManager::SceneNames::Stage;

    static engine::FieldList<SceneCommander> Fields();

    void NameTheScene(WorldManager::SceneNames name) { sceneName = name; }
};

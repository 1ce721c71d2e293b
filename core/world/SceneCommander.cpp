/*
 * Lists the scene number as the component's one named field.
 */
#include "core/world/SceneCommander.h"

#include "core/world/WorldManagerNames.h"

engine::FieldList<SceneCommander> SceneCommander::Fields() {
    return engine::FieldList<SceneCommander>().Add("sceneName", &SceneCommander::sceneName);
}

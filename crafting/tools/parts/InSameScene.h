#pragma once
#include "platform/scene/Object.h"
#include "platform/scene/Scene.h"

// The first component of that kind in the scene of the object, active or not (a workshop's
// making page starts hidden, so its slots and base are found before they are shown).
template <class T>
T* InSameScene(const engine::Object& inScene) {
    const engine::Scene* scene = inScene.scene();
    if (!scene) return nullptr;
    for (const engine::Object* root : scene->GetRootObjects())
        if (T* found = root->GetComponentInChildren<T>(true)) return found;
    return nullptr;
}

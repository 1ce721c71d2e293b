#pragma once
#include "platform/scene/Object.h"

// The component of that kind on the object or, failing that, on its nearest ancestor that has one;
// none for no object. The workshop parts find their canvas with it.
template <class T>
T* FindInParents(const engine::Object* object) {
    if (!object) return nullptr;
    for (const engine::Transform* at = &object->transform(); at; at = at->parent())
        if (T* found = at->object().GetComponent<T>()) return found;
    return nullptr;
}

#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Object.h"

// Shows or hides the object of a scene field (or the field's own object), where the scene set one.
template <class T>
void ShowObject(const engine::Ref<T>& shown, bool isActive) {
    if (shown) shown->object().SetActive(isActive);
}

inline void ShowObject(const engine::Ref<engine::Object>& shown, bool isActive) {
    if (shown) shown->SetActive(isActive);
}

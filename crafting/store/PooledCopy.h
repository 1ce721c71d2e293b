#pragma once
#include <string>

#include "core/save/ObjectPooler.h"
#include "platform/scene/Object.h"

// The component of a copy taken from the world's pool of that name, still inactive; none when
// there is no pooler, the pool gives no copy (it logs why) or the copy has no such component.
template <class T>
T* TakePooledCopy(const std::string& pool) {
    ObjectPooler* pooler = ObjectPooler::Instance();
    engine::Object* copy = pooler ? pooler->GetPooledObject(pool) : nullptr;
    return copy ? copy->GetComponent<T>() : nullptr;
}

// Back to its pool with no delay.
inline void ReturnPooledCopy(engine::Object& copy) {
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->ReturnToPool(&copy, 0);
}

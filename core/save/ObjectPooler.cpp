/*
 * Builds a set of inactive copies for each configured pool and lends them out by pool name. Awake
 * fills parents and pooledObjects in step with objects, so one pool index fits all three.
 * GetPooledObject lends an inactive copy, or makes one if the pool may grow, and ReturnToPool
 * starts a routine that puts the copy back after the delay. Entries are not erased, which keeps
 * the indices held by waiting routines valid.
 */
#include "core/save/ObjectPooler.h"

#include "platform/app/Engine.h"
#include "platform/routine/Routine.h"

const engine::FieldList<ObjectPooler::PooledObject>& engine::StructFields<ObjectPooler::PooledObject>::Get() {
    static const auto fields = engine::FieldList<ObjectPooler::PooledObject>()
                                   .Add("thisObject", &ObjectPooler::PooledObject::thisObject)
                                   .Add("name", &ObjectPooler::PooledObject::name)
                                   .Add("pooledAmount", &ObjectPooler::PooledObject::pooledAmount)
                                   .Add("isAlowedToGrow", &ObjectPooler::PooledObject::isAlowedToGrow);
    return fields;
}

engine::FieldList<ObjectPooler> ObjectPooler::Fields() {
    return engine::FieldList<ObjectPooler>().Add("objects", &ObjectPooler::objects);
}

void ObjectPooler::Awake() {
    if (!ClaimInstance(this)) return;
    for (std::size_t pool = 0; pool < objects.size(); ++pool) {
        // The holder and the empty list must both exist before MakeCopy runs, because it indexes
        // into them.
        parents.push_back(object().engine().CreateObject(objects[pool].name, &transform()));
        pooledObjects.emplace_back();
        for (int i = 0; i < objects[pool].pooledAmount; ++i) MakeCopy(pool);
    }
}

engine::Object* ObjectPooler::MakeCopy(std::size_t pool) {
    engine::Object* copy = objects[pool].thisObject.Instantiate(&parents[pool]->transform());
    if (!copy) return nullptr;
    // Copies wait inactive until they are handed out and placed.
    copy->SetActive(false);
    pooledObjects[pool].push_back({copy, 0});
    return copy;
}

engine::Object* ObjectPooler::HandOut(Copy& copy) {
    ++copy.handOuts;
    return copy.object.Get();
}

// A copy counts as free while it is inactive, and handing it out does not activate it, so a caller
// that asks again before activating the first one gets the same copy. If two pools share a name,
// the first is used.
engine::Object* ObjectPooler::GetPooledObject(const std::string& name) {
    for (std::size_t pool = 0; pool < objects.size(); ++pool) {
        if (objects[pool].name != name) continue;
        for (Copy& copy : pooledObjects[pool])
            if (copy.object && !copy.object->activeInHierarchy()) return HandOut(copy);
        if (!objects[pool].isAlowedToGrow) {
            engine::Log::Error("Object cant grow, and not available in pool " + name);
            return nullptr;
        }
        if (!MakeCopy(pool)) return nullptr;
        return HandOut(pooledObjects[pool].back());
    }
    engine::Log::Error("Pooled object name not found " + name);
    return nullptr;
}

// A null object is ruled out explicitly, since it would otherwise match an entry whose copy no
// longer exists.
void ObjectPooler::ReturnToPool(engine::Object* deactivatedObject, float delay) {
    for (std::size_t pool = 0; pool < pooledObjects.size(); ++pool)
        for (std::size_t copy = 0; copy < pooledObjects[pool].size(); ++copy)
            if (deactivatedObject && pooledObjects[pool][copy].object.Get() == deactivatedObject) {
                StartRoutine("ReturnToPool", ReturnAfter(pool, copy, pooledObjects[pool][copy].handOuts, delay));
                return;
            }
    engine::Log::Error("Object to deactivate cant be found in pool");
}

engine::Routine ObjectPooler::ReturnAfter(std::size_t pool, std::size_t copy, int handOut, float delay) {
    co_await engine::seconds(delay);
    // Looked up by index only after the wait, as a pool that grew in the meantime may have moved
    // its entries.
    Copy& entry = pooledObjects[pool][copy];
    // A return scheduled at count 1 is dropped if the copy was handed out again during the wait,
    // which made the count 2.
    if (!entry.object || !parents[pool] || entry.handOuts != handOut) co_return;
    entry.object->transform().SetParent(&parents[pool]->transform(), false);
    entry.object->transform().SetLocalPosition({0, 0, 0});
    entry.object->SetActive(false);
}

#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/SingleInstance.h"
#include "platform/scene/Template.h"

// Named pools of inactive copies of templates: the world takes copies and gives them back after
// a delay instead of making and destroying objects during play.
class ObjectPooler : public engine::Component, public engine::SingleInstance<ObjectPooler> {
public:
    // One pool, set in the scene.
    struct PooledObject {
        engine::Template thisObject;
        std::string name;
        int pooledAmount = 0;
        bool isAlowedToGrow = false;
    };

    std::vector<PooledObject> objects;

    static ObjectPooler* Instance() { return SingleInstance::Instance(); }
    static engine::FieldList<ObjectPooler> Fields();

    // The first free copy of the pool, still inactive (the caller activates and places it);
    // none, with an error, for an unknown pool or a full pool that may not grow.
    engine::Object* GetPooledObject(const std::string& name);
    // After delay seconds (0: the next frame) the copy goes back under its pool's holder, at
    // local position zero, inactive.
    void ReturnToPool(engine::Object* deactivatedObject, float delay);

protected:
    void Awake() override;

private:
    struct Copy {
        engine::Ref<engine::Object> object;
        // Counts hand-outs, so a return scheduled before the latest hand-out is dropped.
        int handOuts = 0;
    };

    engine::Object* MakeCopy(std::size_t pool);
    engine::Object* HandOut(Copy& copy);
    engine::Routine ReturnAfter(std::size_t pool, std::size_t copy, int handOut, float delay);

    std::vector<engine::Ref<engine::Object>> parents;
    std::vector<std::vector<Copy>> pooledObjects;
};

template <>
struct engine::StructFields<ObjectPooler::PooledObject> {
    static const engine::FieldList<ObjectPooler::PooledObject>& Get();
};

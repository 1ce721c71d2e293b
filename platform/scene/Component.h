#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Tracked.h"
#include "platform/log/Log.h"

namespace engine {

class Object;
class Transform;
class Collider2D;
class Routine;

// The base of every behaviour. The engine calls the lifecycle hooks at the moments written in
// docs/engine.md; a component belongs to exactly one object for its whole life.
class Component : public Tracked {
public:
    Component() = default;
    ~Component() override = default;

    Object& object() const { return *object_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enable);
    bool isActiveAndEnabled() const;

    // Lookups, forwarded to the object (see Object for their order).
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInParent(bool includeInactive = true) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

    // Routines: run at once up to their first wait; stopped with their object's deactivation.
    void StartRoutine(std::string routineName, Routine routine);
    void StopRoutine(const std::string& routineName);
    void StopAllRoutines();
    bool IsRoutineRunning(const std::string& routineName) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}

private:
    friend class Object;
    friend class Engine;
    friend class Lifecycle;
    friend class RoutineScheduler;
    friend class SceneBuilder;
    friend class TriggerContacts;  // calls the trigger hooks

    Object* object_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;
    bool started_ = false;
    std::uint64_t enabledFrame_ = 0;
    int runningRoutines_ = 0;
};

}  // namespace engine

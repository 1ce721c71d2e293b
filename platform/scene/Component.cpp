/*
 * Passes a component's calls on to its object and to the engine's routine scheduler, all through
 * object_, which is null until Object::AttachComponent sets it, so a component's constructor must
 * not use these methods.
 */
#include "platform/scene/Component.h"

#include "platform/app/Engine.h"

namespace engine {

Transform& Component::transform() const { return object_->transform(); }
const std::string& Component::name() const { return object_->name(); }

bool Component::isActiveAndEnabled() const { return enabledCalled_ && object_->activeInHierarchy(); }

void Component::SetEnabled(bool enable) {
    if (enabled_ == enable) return;
    enabled_ = enable;
    // On an inactive object only the new setting is stored and neither hook runs.
    if (!object_->activeInHierarchy()) return;
    if (enable && !enabledCalled_) {
        // Set before the hook, so an OnEnable that calls SetEnabled(false) still gets its
        // OnDisable.
        enabledCalled_ = true;
        enabledFrame_ = object_->engine().clock().frameCount();
        OnEnable();
    } else if (!enable && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

void Component::StartRoutine(std::string routineName, Routine routine) {
    object_->engine().routines().Start(*this, std::move(routineName), std::move(routine));
}

void Component::StopRoutine(const std::string& routineName) { object_->engine().routines().Stop(*this, routineName); }

void Component::StopAllRoutines() { object_->engine().routines().StopAll(*this); }

bool Component::IsRoutineRunning(const std::string& routineName) const {
    return object_->engine().routines().IsRunning(*this, routineName);
}

}  // namespace engine

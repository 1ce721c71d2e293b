#pragma once
#include "platform/app/Engine.h"
#include "platform/core/Ref.h"

namespace engine {

// The single-instance rule of managers: the first one registers itself as Instance(); a later
// duplicate removes its own object and leaves the registered one in place. Instance() reads
// as none again once its owner is destroyed.
template <class T>
class SingleInstance {
public:
    static T* Instance() { return instance_.Get(); }

protected:
    // Call from the manager's creation step; false for a duplicate, which must do nothing more.
    bool ClaimInstance(T* self) {
        if (T* existing = instance_.Get(); existing && existing != self) {
            Engine::Current().Destroy(&self->object());
            return false;
        }
        instance_ = self;
        return true;
    }

private:
    static inline Ref<T> instance_;
};

}  // namespace engine

#pragma once
#include <memory>

#include "platform/core/Tracked.h"

namespace engine {

// A weak handle to an object or component: it reads as none once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Reset(target); }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return (alive_ && *alive_) ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }

    void Reset(T* target = nullptr) {
        target_ = target;
        alive_ = target ? static_cast<const Tracked*>(target)->AliveFlag() : nullptr;
    }

    // True when the handle pointed at something once and that target is gone.
    bool IsDestroyed() const { return alive_ && !*alive_; }

private:
    T* target_ = nullptr;
    std::shared_ptr<bool> alive_;
};

template <class T, class U>
bool operator==(const Ref<T>& a, const Ref<U>& b) { return a.Get() == b.Get(); }
template <class T, class U>
bool operator==(const Ref<T>& a, const U* b) { return a.Get() == b; }

}  // namespace engine

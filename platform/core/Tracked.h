#pragma once
#include <memory>

namespace engine {

// Base of everything a weak reference can point at: objects and components.
// The shared flag outlives the target, so a reference can tell it is gone.
class Tracked {
public:
    Tracked() : alive_(std::make_shared<bool>(true)) {}
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { *alive_ = false; }

    const std::shared_ptr<bool>& AliveFlag() const { return alive_; }
    bool IsAlive() const { return *alive_; }

private:
    friend class Engine;
    // Called when the engine destroys the target, so references read as none from then on.
    void MarkDead() { *alive_ = false; }

    std::shared_ptr<bool> alive_;
};

}  // namespace engine

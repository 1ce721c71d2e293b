#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace engine {

class Tweener;

// How a tween is ended early: left where it is, or set to its end value with or without its
// completion call.
enum class TweenStop { Stop, Complete, CompleteQuietly };

// Names one tween; stays safe to use after the tween has ended (it then does nothing).
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweener* tweener, std::uint64_t id) : tweener_(tweener), id_(id) {}

    TweenHandle& SetEase(Ease ease);
    // Called once when the tween reaches its end (not when it is stopped or its target is gone).
    TweenHandle& OnComplete(std::function<void()> completion);
    bool IsActive() const;
    void Kill(TweenStop how = TweenStop::Stop);
    std::uint64_t id() const { return id_; }

private:
    Tweener* tweener_ = nullptr;
    std::uint64_t id_ = 0;
};

}  // namespace engine

#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/EngineService.h"
#include "platform/core/Tracked.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace engine {

// Runs every tween of the engine in the tween phase of the frame (after LateUpdate), on the game
// clock. A tween whose target is destroyed ends quietly (no completion call); one whose target is
// merely inactive keeps running, so a value set while hidden is right when it shows again.
class Tweener : public EngineService {
public:
    // Writes the value at an eased progress from 0 (start) to 1 (end).
    using Apply = std::function<void(float progress)>;

    // The engine's tweener; there is one per engine.
    static Tweener& Current();

    // A tween of `seconds` on a target (none for a value without an owner). It first moves in the
    // tween phase of this frame; a duration of 0 or less ends it there.
    TweenHandle Start(const Tracked* target, float seconds, Apply apply);

    void AfterLateUpdate() override;
    void Advance(float dt);

    bool IsActive(std::uint64_t id) const;
    void SetEase(std::uint64_t id, Ease ease);
    void SetCompletion(std::uint64_t id, std::function<void()> completion);
    // False when no such tween runs.
    bool Kill(std::uint64_t id, TweenStop how);
    // Ends every tween on this target (tweens without one are reached only by handle); returns
    // how many there were.
    int KillTweensOf(const Tracked* target, TweenStop how);
    std::size_t activeCount() const;

private:
    struct ActiveTween {
        std::uint64_t id = 0;
        const Tracked* target = nullptr;
        std::shared_ptr<bool> targetAlive;
        float duration = 0;
        double elapsed = 0;
        Ease ease = Ease::Linear;
        Apply apply;
        std::function<void()> completion;
        bool finished = false;
    };
    ActiveTween* Find(std::uint64_t id);
    const ActiveTween* Find(std::uint64_t id) const;
    // Stops or completes one tween; the completion runs last, so it may start new tweens.
    void End(std::size_t index, TweenStop how);
    bool TargetGone(const ActiveTween& tween) const { return tween.targetAlive && !*tween.targetAlive; }

    std::vector<ActiveTween> tweens_;
    std::uint64_t nextId_ = 1;
};

}  // namespace engine

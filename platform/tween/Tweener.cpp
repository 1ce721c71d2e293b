/*
 * Keeps tweens in one vector in order of start and moves them once a frame, writing the eased
 * progress through each tween's apply function. Reaching the end and being killed both go through
 * End, which only marks the entry as finished; Advance erases marked entries after its loop, so
 * indexes stay valid until then. Callers name a tween by id, because entries move when the vector
 * grows or is compacted.
 */
#include "platform/tween/Tweener.h"

#include <algorithm>

#include "platform/app/Engine.h"

namespace engine {

namespace {
// Frame times are floats; without this a tween of whole frames could end one frame late.
constexpr double kEndTolerance = 1e-5;
}  // namespace

Tweener& Tweener::Current() { return *Engine::Current().GetService<Tweener>(); }

TweenHandle Tweener::Start(const Tracked* target, float seconds, Apply apply) {
    ActiveTween tween;
    tween.id = nextId_++;
    tween.target = target;
    // Sharing the flag lets TargetGone notice a destroyed target without touching the target
    // pointer.
    if (target) tween.targetAlive = target->AliveFlag();
    tween.duration = seconds;
    tween.apply = std::move(apply);
    tweens_.push_back(std::move(tween));
    return {this, tweens_.back().id};
}

void Tweener::AfterLateUpdate() { Advance(Engine::Current().clock().deltaTime()); }

void Tweener::Advance(float dt) {
    // Tweens started by a completion call first move in the next frame.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        ActiveTween& tween = tweens_[i];
        if (tween.finished) continue;
        if (TargetGone(tween)) {
            tween.finished = true;
            continue;
        }
        tween.elapsed += dt;
        // For dt of 0 or more, a duration of 0 or less passes this test at once, so the division
        // below sees only positive durations.
        if (tween.elapsed + kEndTolerance >= tween.duration) {
            End(i, TweenStop::Complete);
            continue;
        }
        tween.apply(Evaluate(tween.ease, static_cast<float>(tween.elapsed / tween.duration)));
    }
    std::erase_if(tweens_, [](const ActiveTween& t) { return t.finished; });
}

void Tweener::End(std::size_t index, TweenStop how) {
    ActiveTween& tween = tweens_[index];
    // Marked before the callbacks run, so a Kill of the same id from inside them finds nothing and
    // the end is not run twice.
    tween.finished = true;
    if (how == TweenStop::Stop || TargetGone(tween)) return;
    tween.apply(1);
    if (how == TweenStop::Complete && tween.completion) {
        // The vector may grow inside the call.
        const auto completion = std::move(tween.completion);
        completion();
    }
}

Tweener::ActiveTween* Tweener::Find(std::uint64_t id) {
    // Ids are unique, so the first match decides; a finished entry that is not yet erased counts
    // as absent.
    for (auto it = tweens_.rbegin(); it != tweens_.rend(); ++it)
        if (it->id == id) return it->finished ? nullptr : &*it;
    return nullptr;
}

const Tweener::ActiveTween* Tweener::Find(std::uint64_t id) const {
    return const_cast<Tweener*>(this)->Find(id);
}

bool Tweener::IsActive(std::uint64_t id) const {
    const ActiveTween* tween = Find(id);
    return tween && !TargetGone(*tween);
}

void Tweener::SetEase(std::uint64_t id, Ease ease) {
    if (ActiveTween* tween = Find(id)) tween->ease = ease;
}

void Tweener::SetCompletion(std::uint64_t id, std::function<void()> completion) {
    if (ActiveTween* tween = Find(id)) tween->completion = std::move(completion);
}

bool Tweener::Kill(std::uint64_t id, TweenStop how) {
    ActiveTween* tween = Find(id);
    if (!tween) return false;
    End(static_cast<std::size_t>(tween - tweens_.data()), how);
    return true;
}

int Tweener::KillTweensOf(const Tracked* target, TweenStop how) {
    if (!target) return 0;
    std::vector<std::uint64_t> ids;
    for (const ActiveTween& t : tweens_)
        if (!t.finished && t.target == target) ids.push_back(t.id);
    // By id, since a completion call may start tweens and move the others.
    for (std::uint64_t id : ids) Kill(id, how);
    // Counts the tweens found before the first Kill, even one that an earlier completion call has
    // ended meanwhile.
    return static_cast<int>(ids.size());
}

std::size_t Tweener::activeCount() const {
    return static_cast<std::size_t>(std::count_if(tweens_.begin(), tweens_.end(), [this](const ActiveTween& t) {
        // Entries ended by Kill stay in the vector until the next Advance, so its size alone would
        // count too many.
        return !t.finished && !TargetGone(t);
    }));
}

}  // namespace engine

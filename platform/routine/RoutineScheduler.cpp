/*
 * Drives coroutines from their start to their end on behalf of components. Start runs a routine up
 * to its first wait; each wait records what it needs and where to go on, and the frame and physics
 * passes resume those that are due. A routine's state outlives its coroutine frame until a sweep
 * removes it. Stopping may happen from inside a running routine, so destruction is put off until
 * control is back in Run.
 */
#include "platform/routine/RoutineScheduler.h"

#include "platform/log/Log.h"
#include "platform/scene/Object.h"
#include "platform/time/Clock.h"

namespace engine {
namespace {
// Game time is a sum of frame times; this absorbs its rounding in "wait N seconds".
constexpr double kTimeTolerance = 1e-6;
}  // namespace

std::coroutine_handle<> Routine::promise_type::ResumeAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& promise = h.promise();
    // Going straight to the awaiting routine lets it continue within the same resume. Only the
    // outermost routine, which has no continuation, marks the state finished.
    if (promise.continuation) return promise.continuation;
    if (promise.state) promise.state->finished = true;
    return std::noop_coroutine();
}

void WaitRequest::await_suspend(Routine::Handle h) const noexcept {
    RoutineState* state = h.promise().state;
    state->scheduler->RecordWait(*state, *this, h);
}

RoutineScheduler::~RoutineScheduler() { Clear(); }

void RoutineScheduler::Clear() {
    // Destroying the outermost frame also destroys the routines it awaits, since their Routine
    // objects live in it.
    for (auto& s : routines_)
        if (s->top && !s->running) s->top.destroy();
    routines_.clear();
}

void RoutineScheduler::Start(Component& owner, std::string name, Routine routine) {
    // From here the handle has no owning Routine, so each way out must destroy it or store it.
    Routine::Handle handle = routine.Release();
    if (!handle) return;
    if (!owner.object().activeInHierarchy()) {
        Log::Warning("Routine " + name + " not started: " + owner.object().name() + " is inactive");
        handle.destroy();
        return;
    }
    auto state = std::make_unique<RoutineState>();
    state->scheduler = this;
    state->owner = &owner;
    state->ownerRaw = &owner;
    state->name = std::move(name);
    state->top = handle;
    state->resumePoint = handle;
    handle.promise().state = state.get();
    RoutineState& s = *state;
    routines_.push_back(std::move(state));
    ++owner.runningRoutines_;
    Run(s);
}

void RoutineScheduler::Run(RoutineState& s) {
    s.running = true;
    ++depth_;
    s.resumePoint.resume();
    --depth_;
    s.running = false;
    if (s.finished) Retire(s);
    // A routine that stopped itself could not be destroyed while its frame was executing, so that
    // happens here.
    if ((s.finished || s.stopped) && s.top) {
        s.top.destroy();
        s.top = {};
    }
}

void RoutineScheduler::MarkStopped(RoutineState& s) {
    if (s.finished || s.stopped) return;
    s.stopped = true;
    Retire(s);
    if (!s.running && s.top) {
        s.top.destroy();
        s.top = {};
    }
}

void RoutineScheduler::Retire(RoutineState& s) {
    // The owner's count must drop once per routine, and the raw pointer is followed only while the
    // owner reference still holds.
    if (s.retired) return;
    s.retired = true;
    if (s.owner) --s.ownerRaw->runningRoutines_;
}

void RoutineScheduler::Stop(Component& owner, const std::string& name) {
    if (owner.runningRoutines_ == 0) return;
    for (auto& s : routines_)
        if (s->ownerRaw == &owner && s->name == name) MarkStopped(*s);
}

void RoutineScheduler::StopAll(Component& owner) {
    if (owner.runningRoutines_ == 0) return;
    for (auto& s : routines_)
        if (s->ownerRaw == &owner) MarkStopped(*s);
}

void RoutineScheduler::StopAllOn(Object& object) {
    for (const auto& c : object.components()) StopAll(*c);
}

bool RoutineScheduler::IsRunning(const Component& owner, const std::string& name) const {
    for (const auto& s : routines_)
        if (s->ownerRaw == &owner && s->name == name && !s->finished && !s->stopped) return true;
    return false;
}

void RoutineScheduler::RecordWait(RoutineState& s, const WaitRequest& request, std::coroutine_handle<> at) {
    s.waitKind = request.kind;
    // This may be a nested routine's frame, while top stays the outermost one.
    s.resumePoint = at;
    s.waitFrame = clock_.frameCount();
    s.waitStep = clock_.physicsStepCount();
    s.resumeTime = clock_.time() + request.seconds;
}

template <class Ready>
void RoutineScheduler::ResumeWhere(Ready ready) {
    // Routines started while resuming are appended and wait for a later pass.
    const std::size_t n = routines_.size();
    // Indexing survives a push_back by a routine that starts another, which iterators would not.
    for (std::size_t i = 0; i < n; ++i) {
        RoutineState& s = *routines_[i];
        if (s.finished || s.stopped || s.running || !ready(s)) continue;
        if (!s.owner) {
            MarkStopped(s);
            continue;
        }
        Run(s);
    }
    // A pass made from inside a routine must not erase entries, as that would shift the indices of
    // the loop outside it.
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::ResumeFrameWaiters() {
    const std::uint64_t frame = clock_.frameCount();
    const double now = clock_.time();
    ResumeWhere([&](const RoutineState& s) {
        // A wait never ends in the frame it began, even one of 0 seconds. With the tolerance, a
        // resume time of 2.1 is met at 2.0999995.
        if (frame <= s.waitFrame) return false;
        if (s.waitKind == WaitRequest::Kind::Frame) return true;
        return s.waitKind == WaitRequest::Kind::Seconds && now + kTimeTolerance >= s.resumeTime;
    });
}

void RoutineScheduler::ResumePhysicsWaiters() {
    const std::uint64_t step = clock_.physicsStepCount();
    ResumeWhere([&](const RoutineState& s) {
        return s.waitKind == WaitRequest::Kind::PhysicsStep && step > s.waitStep;
    });
}

void RoutineScheduler::Sweep() {
    std::erase_if(routines_, [](const auto& s) { return (s->finished || s->stopped) && !s->running; });
}

}  // namespace engine

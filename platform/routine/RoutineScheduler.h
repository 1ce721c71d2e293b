#pragma once
#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace engine {

class Component;
class Object;

// One started routine: its owner, its name, and where and when it resumes.
struct RoutineState {
    class RoutineScheduler* scheduler = nullptr;
    Ref<Component> owner;
    Component* ownerRaw = nullptr;
    std::string name;
    std::coroutine_handle<> top;
    std::coroutine_handle<> resumePoint;
    WaitRequest::Kind waitKind = WaitRequest::Kind::Frame;
    double resumeTime = 0;
    std::uint64_t waitFrame = 0;
    std::uint64_t waitStep = 0;
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool retired = false;
};

// Keeps every waiting routine and resumes them at their points of the frame.
class RoutineScheduler {
public:
    explicit RoutineScheduler(class Clock& clock) : clock_(clock) {}
    ~RoutineScheduler();

    void Start(Component& owner, std::string name, Routine routine);
    void Stop(Component& owner, const std::string& name);
    void StopAll(Component& owner);
    void StopAllOn(Object& object);
    bool IsRunning(const Component& owner, const std::string& name) const;

    // Resumes the routines waiting a frame or seconds (after Update).
    void ResumeFrameWaiters();
    // Resumes the routines waiting one physics step (after that step's trigger calls).
    void ResumePhysicsWaiters();
    void Clear();

    std::size_t count() const { return routines_.size(); }

    // Called by a suspending routine to record what it waits for.
    void RecordWait(RoutineState& state, const WaitRequest& request, std::coroutine_handle<> at);

private:
    void Run(RoutineState& state);
    void MarkStopped(RoutineState& state);
    void Retire(RoutineState& state);
    void Sweep();
    template <class Ready> void ResumeWhere(Ready ready);

    Clock& clock_;
    std::vector<std::unique_ptr<RoutineState>> routines_;
    bool sweeping_ = false;
    int depth_ = 0;
};

}  // namespace engine

#pragma once
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/app/EngineService.h"
#include "platform/input/FingerEvent.h"
#include "platform/input/FingerSession.h"
#include "platform/input/Touch.h"

namespace engine {

class Engine;

// The touch service, first of the input phase: it takes the queued finger events of the drivers
// in order, keeps the touch state of the frame and runs each finger's events (FingerSession).
// A touch shows every phase for at least one frame: a release (or cancel) queued in the frame its
// finger went down, and a press queued in the frame its finger was released, wait for the next
// frame together with the later events of that finger. Consecutive moves of one finger in the
// queue merge into one.
class TouchInput : public EngineService {
public:
    explicit TouchInput(Engine& engine) : engine_(engine) {}

    void Queue(const FingerEvent& event);
    void BeginFrame() override;
    void AddScriptSteps(ScriptPlayer& player) override;

    int touchCount() const { return static_cast<int>(fingers_.size()); }
    const Touch& touch(int index) const { return fingers_[static_cast<std::size_t>(index)].touch; }
    // Where the finger was last queued; none for a finger never seen.
    std::optional<Vector2> LastQueuedPosition(FingerId finger) const;

private:
    struct ActiveFinger {
        Touch touch;
        std::unique_ptr<FingerSession> session;
    };

    // False when the event must wait for the next frame.
    bool Apply(const FingerEvent& event);
    void Press(const FingerEvent& event);
    void Move(ActiveFinger& finger, Vector2 position);
    void Lift(ActiveFinger& finger, const FingerEvent& event);
    ActiveFinger* Find(FingerId finger);
    void StartFrame();
    void SyncColliders();

    Engine& engine_;
    std::vector<FingerEvent> queue_;
    std::vector<ActiveFinger> fingers_;
    std::unordered_map<FingerId, Vector2> lastQueued_;
};

}  // namespace engine

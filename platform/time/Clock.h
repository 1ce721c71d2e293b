#pragma once
#include <cstdint>

namespace engine {

// The engine's time: the game clock that frames advance, and the real clock that keeps
// counting while the application is paused.
class Clock {
public:
    static constexpr double kFixedDeltaTime = 0.02;

    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }
    double time() const { return time_; }
    // Inside a physics step the frame time is the step's.
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedDeltaTime : deltaTime_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    double realtimeSinceStartup() const { return realtime_; }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 30; }
    // The frame time of the fixed clock: one frame at the target frame rate.
    double FixedFrameTime() const { return 1.0 / targetFrameRate_; }

    void BeginFrame(double dt) {
        ++frameCount_;
        deltaTime_ = dt;
        time_ += dt;
    }
    void AdvanceRealtime(double dt) { realtime_ += dt; }
    void CountPhysicsStep() { ++physicsSteps_; }
    void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }

private:
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsSteps_ = 0;
    double time_ = 0;
    double deltaTime_ = 0;
    double realtime_ = 0;
    int targetFrameRate_ = 30;
    bool inFixedStep_ = false;
};

}  // namespace engine

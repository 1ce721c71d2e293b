#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

// The engine's time: the game clock that frames advance, and the real clock that keeps
// counting while the application is paused.
class Clock {
public:
    static constexpr double kFixedDeltaTime = 0.02;
    // Real time counts whole ticks of 1/705,600,000 s. The tick divides the frame time of every usual
    // rate (24, 25, 30, 48, 50, 60, 90, 100, 120, 144 per second) and the millisecond, so fixed-clock
    // frames add up exactly: 900 frames at 30 per second are 30 seconds, not a hair more.
    static constexpr std::int64_t kRealtimeTicksPerSecond = 705'600'000;

    std::uint64_t frameCount() const { return frameCount_; }
    std::uint64_t physicsStepCount() const { return physicsSteps_; }
    double time() const { return time_; }
    // Inside a physics step the frame time is the step's.
    float deltaTime() const { return static_cast<float>(inFixedStep_ ? kFixedDeltaTime : deltaTime_); }
    float fixedDeltaTime() const { return static_cast<float>(kFixedDeltaTime); }
    double realtimeSinceStartup() const { return static_cast<double>(realtimeTicks_) / kRealtimeTicksPerSecond; }
    // The real time since an earlier reading of realtimeSinceStartup, exact to the tick, so that a
    // span compares with a boundary without the rounding of the two readings.
    double RealtimeSince(double earlier) const {
        const double ticks = std::round((realtimeSinceStartup() - earlier) * kRealtimeTicksPerSecond);
        return ticks / kRealtimeTicksPerSecond;
    }
    int targetFrameRate() const { return targetFrameRate_; }
    void SetTargetFrameRate(int fps) { targetFrameRate_ = fps > 0 ? fps : 30; }
    // The frame time of the fixed clock: one frame at the target frame rate.
    double FixedFrameTime() const { return 1.0 / targetFrameRate_; }

    void BeginFrame(double dt) {
        ++frameCount_;
        deltaTime_ = dt;
        time_ += dt;
    }
    // At most a century at once, which keeps the tick count far from overflowing.
    void AdvanceRealtime(double seconds) {
        realtimeTicks_ += std::llround(std::clamp(seconds, 0.0, kLongestAdvance) * kRealtimeTicksPerSecond);
    }
    void CountPhysicsStep() { ++physicsSteps_; }
    void SetInFixedStep(bool inStep) { inFixedStep_ = inStep; }

private:
    std::uint64_t frameCount_ = 0;
    std::uint64_t physicsSteps_ = 0;
    double time_ = 0;
    double deltaTime_ = 0;
    static constexpr double kLongestAdvance = 100.0 * 365 * 24 * 3600;
    std::int64_t realtimeTicks_ = 0;
    int targetFrameRate_ = 30;
    bool inFixedStep_ = false;
};

}  // namespace engine

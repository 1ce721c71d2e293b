/*
 * Checks how the engine's clock turns frames into game time, real time and physics steps. The
 * tests advance the fixture's engine by frames or seconds and compare the static engine::Time
 * readings with sums worked out by hand, while two small components report what code running
 * inside the engine sees. Time builds up within a test, so an expected value depends on the
 * earlier steps and on the target rate in force at each of them.
 */
#include <gmock/gmock.h>

#include <vector>

#include "platform/routine/Routine.h"
#include "platform/time/Time.h"
#include "tests/support/EngineFixture.h"

using ::testing::AllOf;
using ::testing::Each;
using ::testing::FloatEq;
using ::testing::Ge;
using ::testing::Le;

namespace {

// Notes what game code sees of the clock in each phase of a frame.
class ClockReader : public engine::Component {
public:
    std::vector<float> fixedDeltas, updateDeltas, lateDeltas;

protected:
    void FixedUpdate() override { fixedDeltas.push_back(engine::Time::deltaTime()); }
    void Update() override { updateDeltas.push_back(engine::Time::deltaTime()); }
    void LateUpdate() override { lateDeltas.push_back(engine::Time::deltaTime()); }
};

class ClockTest : public test::EngineFixture {
protected:
    // Runs one warm-up frame and drops what it noted, so a test counts only the frames it steps
    // itself. Time that frame left over for physics still carries into the first counted one.
    ClockReader* AddStartedReader() {
        auto* reader = engine().CreateObject("Reader")->AddComponent<ClockReader>();
        Step();  // FixedUpdate only reaches started components
        reader->fixedDeltas.clear();
        reader->updateDeltas.clear();
        reader->lateDeltas.clear();
        return reader;
    }
    std::uint64_t physicsSteps() { return engine().clock().physicsStepCount(); }
};

TEST_F(ClockTest, FrameLastsOneThirtiethOfASecondUntilTheTargetRateChanges) {
    EXPECT_EQ(engine().app().targetFrameRate(), 30);
    Step(3);
    EXPECT_EQ(engine::Time::frameCount(), 3u);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 30);
    EXPECT_NEAR(engine::Time::time(), 3.0 / 30, 1e-12);

    engine().app().SetTargetFrameRate(60);
    Step();
    EXPECT_EQ(engine().app().targetFrameRate(), 60);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 60);
    // Frames already run keep their length: three of 1/30 s and one of 1/60 s make about 0.1167 s.
    EXPECT_NEAR(engine::Time::time(), 3.0 / 30 + 1.0 / 60, 1e-12);
}

TEST_F(ClockTest, NonPositiveTargetRateKeepsFramesFinite) {
    // Neither value can serve as a divisor for the frame length, so both fall back to 1/30 s.
    for (int rate : {0, -5}) {
        engine().app().SetTargetFrameRate(rate);
        Step();
        EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 1.0f / 30) << "rate " << rate;
    }
}

TEST_F(ClockTest, EverySecondAtThirtyFramesHoldsExactlyFiftyPhysicsStepsOneOrTwoPerFrame) {
    // Ten seconds, so a step that slips through rounding of the accumulated time shows up.
    for (int second = 0; second < 10; ++second) {
        const auto before = physicsSteps();
        std::vector<std::uint64_t> perFrame;
        for (int frame = 0; frame < 30; ++frame) {
            const auto frameStart = physicsSteps();
            Step();
            perFrame.push_back(physicsSteps() - frameStart);
        }
        // A frame of 1/30 s is 1.67 steps of 0.02 s, so the unspent part must carry over for 30
        // frames to give 50 steps.
        EXPECT_EQ(physicsSteps() - before, 50u) << "second " << second;
        EXPECT_THAT(perFrame, Each(AllOf(Ge(1u), Le(2u)))) << "second " << second;
    }
}

TEST_F(ClockTest, DeltaTimeIsTheFixedStepInsideFixedUpdateAndTheFrameTimeOutside) {
    ClockReader* reader = AddStartedReader();
    Step(6);
    // The warm-up frame ran one step and left 0.0133 s. Seven frames make 0.2333 s, or eleven
    // whole steps, which leaves ten for these six. Each also accepts an empty vector, so the count
    // is asserted first.
    ASSERT_EQ(reader->fixedDeltas.size(), 10u);
    EXPECT_THAT(reader->fixedDeltas, Each(FloatEq(0.02f)));
    EXPECT_THAT(reader->updateDeltas, Each(FloatEq(1.0f / 30)));
    EXPECT_THAT(reader->lateDeltas, Each(FloatEq(1.0f / 30)));
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
}

TEST_F(ClockTest, RealTimeKeepsCountingWhilePausedOrUnfocusedButGameTimeOnlyWithFrames) {
    Step(3);
    engine().SetApplicationPaused(true);
    // These two seconds reach real time only: 0.1 + 2 = 2.1, with the frame count still at 3.
    StepSeconds(2);
    EXPECT_EQ(engine::Time::frameCount(), 3u);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-9);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 2.1, 1e-9);

    engine().SetApplicationPaused(false);
    engine().SetApplicationFocus(false);
    StepSeconds(1);
    EXPECT_EQ(engine::Time::frameCount(), 33u) << "an unfocused application still runs frames";
    EXPECT_NEAR(engine::Time::time(), 1.1, 1e-9);
    EXPECT_NEAR(engine::Time::realtimeSinceStartup(), 3.1, 1e-9);
}

TEST_F(ClockTest, RealTimeOfFixedFramesAddsUpExactlyAtEveryUsualRate) {
    double expected = 0;
    for (int rate : {30, 24, 25, 60, 144}) {
        engine().app().SetTargetFrameRate(rate);
        // This is 30 seconds at any rate, for example 4320 frames at 144. The comparison is exact,
        // so rounding error must not build up over the frames.
        Step(rate * 30);
        expected += 30;
        EXPECT_EQ(engine::Time::realtimeSinceStartup(), expected) << rate << " frames per second";
    }
}

TEST_F(ClockTest, RealTimeSinceAReadingIsExactToTheTick) {
    for (int frame = 0; frame < 7; ++frame) {
        Step();
        const double before = engine::Time::realtimeSinceStartup();
        // 900 frames last 30 s. The readings start 1/30 s, 2/30 s and so on past a whole second,
        // so exactness is tried from uneven starting points too.
        Step(900);
        EXPECT_EQ(engine::Time::RealtimeSince(before), 30.0) << "after " << frame << " frames";
    }
}

TEST_F(ClockTest, AFrameMayPassMoreRealTimeThanGameTime) {
    // The first argument is the game time of the frame, the second the real time that passes with
    // it.
    engine().Step(0.1, 31);
    EXPECT_NEAR(engine::Time::time(), 0.1, 1e-12);
    EXPECT_EQ(engine::Time::realtimeSinceStartup(), 31.0);
}

class Sleeper : public engine::Component {
public:
    bool woke = false;
    engine::Routine SleepOneSecond() {
        co_await engine::seconds(1.0);
        woke = true;
    }
};

TEST_F(ClockTest, PauseDoesNotShortenAWaitInGameSeconds) {
    auto* sleeper = engine().CreateObject("Sleeper")->AddComponent<Sleeper>();
    sleeper->StartRoutine("sleep", sleeper->SleepOneSecond());
    Step(15);
    engine().SetApplicationPaused(true);
    StepSeconds(5);
    engine().SetApplicationPaused(false);
    Step(14);
    // 15 + 14 frames are 29/30 s of game time; the 30th frame completes the second. Had the five
    // paused seconds counted, the sleeper would be awake by now.
    EXPECT_FALSE(sleeper->woke) << "only half a second of game time plus 14 frames has passed";
    Step();
    EXPECT_TRUE(sleeper->woke);
}

}  // namespace

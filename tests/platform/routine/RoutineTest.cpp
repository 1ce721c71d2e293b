/*
 * Runs routines on a test component and checks when they start, resume and stop, frame by frame.
 * Each Walker writes its frame calls and routine steps into one shared journal, stamped with the
 * clock's frame count. A test starts routines, notes the current frame, steps the engine and
 * compares the journal from that frame on. The journal outlives a single test, so the fixture
 * clears it during set-up. Tables of cases cover waits, nesting, stopping, restarting and
 * interruptions.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/routine/Routine.h"
#include "tests/support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using engine::Routine;
using engine::WaitRequest;

struct Mark {
    std::string what;
    std::uint64_t frame;
    bool frameCall;  // Update, LateUpdate or FixedUpdate rather than a routine's step
};

// One list for all walkers, so the order of entries also shows the order in which different
// components ran.
std::vector<Mark>& Journal() {
    static std::vector<Mark> marks;
    return marks;
}

// Writes its frame calls and its routines' steps, each with the frame it happened in.
class Walker : public engine::Component {
public:
    std::string label = "w";
    // Called once in the next Update, to start routines from inside a frame.
    std::function<void(Walker&)> nextUpdate;

    // The first note is written before the wait, so it also shows that the routine was started at
    // all.
    Routine WaitOnce(WaitRequest wait, std::string step) {
        Note(step + " waits");
        co_await wait;
        Note(step + " resumed");
    }
    // Has no end of its own: it runs until it is stopped or its object goes. It writes nothing
    // before its first wait is over.
    Routine Repeat(WaitRequest wait, std::string step) {
        for (;;) {
            co_await wait;
            Note(step);
        }
    }
    // The co_return makes this a coroutine although it waits for nothing.
    Routine Say(std::string step) {
        Note(step);
        co_return;
    }
    Routine Around(std::string step, Routine inner) {
        Note(step + " waits");
        // The inner routine is made by the caller but has written nothing yet; it begins when
        // awaited here. That is why "outer waits" stands before the inner routine's first note.
        co_await std::move(inner);
        Note(step + " resumed");
    }
    Routine SayNextFrame(std::string words) {
        co_await engine::nextFrame();
        Note(words);
    }
    // Stop, then start again: every call in a frame but the last is undone.
    void Poke() {
        // The stop must come first: it goes by name and would otherwise take the new routine with
        // it. On the first call there is nothing to stop.
        StopRoutine("poke");
        StartRoutine("poke", WaitOnce(engine::nextFrame(), "poke"));
    }
    // Restarts itself by name once per frame, from inside its own run.
    Routine Pulse() {
        Note("pulse");
        co_await engine::nextFrame();
        // This stops the very run that is executing, which must still get as far as the next line
        // to start its successor.
        StopRoutine("pulse");
        StartRoutine("pulse", Pulse());
    }

protected:
    void FixedUpdate() override { NoteFrameCall("FixedUpdate"); }
    void Update() override {
        NoteFrameCall("Update");
        // Emptied before the call, so the function runs once and could itself set another for the
        // next frame. The Update note is already written by then, so it precedes whatever the call
        // starts.
        if (auto call = std::exchange(nextUpdate, nullptr)) call(*this);
    }
    void LateUpdate() override { NoteFrameCall("LateUpdate"); }

private:
    void Note(const std::string& what, bool frameCall = false) {
        Journal().push_back({label + "." + what, object().engine().clock().frameCount(), frameCall});
    }
    void NoteFrameCall(const std::string& call) { Note(call, true); }
};

// The routine steps from frame `start` on, as "label.step@frames-after-start".
std::vector<std::string> StepsSince(std::uint64_t start) {
    // Frame numbers are unsigned; steps before the start are filtered out before the subtraction,
    // which would otherwise wrap round. With start 10, a step in frame 12 reads "w.step@2".
    std::vector<std::string> steps;
    for (const Mark& m : Journal())
        if (!m.frameCall && m.frame >= start) steps.push_back(m.what + "@" + std::to_string(m.frame - start));
    return steps;
}

// Everything written in one frame, in order.
std::vector<std::string> EntriesOfFrame(std::uint64_t frame) {
    std::vector<std::string> entries;
    for (const Mark& m : Journal())
        if (m.frame == frame) entries.push_back(m.what);
    return entries;
}

std::vector<std::string> Without(std::vector<std::string> entries, const std::string& what) {
    std::erase(entries, what);
    return entries;
}

constexpr const char* kNested = R"({"objects": [
  {"name": "Parent", "children": [
    {"name": "Child", "components": [{"type": "Walker"}]}]}
]})";

// Only the parent is marked inactive, so the child is inactive through it and not by its own
// switch.
constexpr const char* kNestedInactive = R"({"objects": [
  {"name": "Parent", "active": false, "children": [
    {"name": "Child", "components": [{"type": "Walker"}]}]}
]})";

// Failure messages name a table's row rather than dumping its bytes.
template <class Case>
    requires requires(const Case& c) { std::string_view(c.name); }
// GoogleTest finds this by the argument's namespace, so it serves the case structs here. The
// constraint keeps it to types whose name can be read as text.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class RoutineTest : public test::EngineFixture {
protected:
    void SetUp() override {
        // The base comes first, as it prepares the engine; clearing afterwards drops what earlier
        // tests left behind.
        EngineFixture::SetUp();
        Journal().clear();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<Walker>("Walker", engine::FieldList<Walker>().Add("label", &Walker::label));
    }

    // A walker on its own object, past its first frame.
    Walker& AddWalker(const std::string& label = "w") {
        engine::Object* o = engine().CreateObject(label);
        // The label is set in the callback, while the component is being added. The Step after it
        // puts the walker's first frame in the past, so tests take their start frame after this
        // call.
        Walker* w = o->AddComponent<Walker>([&](Walker& walker) { walker.label = label; });
        Step();
        return *w;
    }
    Walker& ChildWalkerOf(const char* sceneText) {
        engine::Scene* scene = LoadSceneText("Nest", sceneText);
        // Nothing is checked for null here: the scene text must have a Parent whose first child
        // carries a Walker.
        return *scene->FindObject("Parent")->transform().children().front()->object().GetComponent<Walker>();
    }
    std::uint64_t frame() { return engine().clock().frameCount(); }
};

TEST_F(RoutineTest, RunsAtOnceInsideStartRoutineUpToItsFirstWait) {
    Walker& w = AddWalker();
    const auto start = frame();
    w.StartRoutine("step", w.WaitOnce(engine::seconds(0.5), "step"));
    EXPECT_THAT(StepsSince(start), ElementsAre("w.step waits@0"));
}

// The due frame is counted from the one in which the wait began.
struct WaitCase {
    const char* name;
    WaitRequest wait;
    int framesLater;
};

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

// Started inside an Update, so a wait that resumed in the same frame's routine pass would show.
TEST_P(RoutineWaitTest, ResumesInTheDueFrameAfterUpdateAndBeforeLateUpdate) {
    Walker& w = AddWalker();
    Step(6);  // game time well past zero, as sums of frame times
    w.nextUpdate = [](Walker& self) { self.StartRoutine("step", self.WaitOnce(GetParam().wait, "step")); };
    // This frame's Update starts the routine, so the frame count read next is the frame of the
    // start, offset 0.
    Step();
    const auto start = frame();
    // Two frames beyond the due one, so a late or second resume would show up in the list.
    Step(GetParam().framesLater + 2);
    EXPECT_THAT(StepsSince(start), ElementsAre("w.step waits@0", "w.step resumed@" + std::to_string(GetParam().framesLater)));
    // The number of FixedUpdate calls differs from frame to frame, so they are taken out before
    // the exact order is compared.
    EXPECT_THAT(Without(EntriesOfFrame(start + GetParam().framesLater), "w.FixedUpdate"),
                ElementsAre("w.Update", "w.step resumed", "w.LateUpdate"));
}

// Frames are 1/30 s long. 0.04 s is more than one frame (0.033) and less than two (0.067), so it
// resumes after 2. 0.5 s and 1 s fall exactly on frames 15 and 30, where rounding in the summed
// time must not cost another frame. Zero seconds still waits for the next frame.
INSTANTIATE_TEST_SUITE_P(Waits, RoutineWaitTest,
                         ::testing::Values(WaitCase{"NextFrame", engine::nextFrame(), 1},
                                           WaitCase{"ZeroSeconds", engine::seconds(0), 1},
                                           WaitCase{"SecondsBetweenFrames", engine::seconds(0.04), 2},
                                           WaitCase{"HalfASecond", engine::seconds(0.5), 15},
                                           WaitCase{"OneSecond", engine::seconds(1.0), 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, PhysicsStepWaitResumesAfterEachStepsFixedUpdatesBeforeTheFrameUpdate) {
    // Two walkers are needed to show that the routine of the first waits for the FixedUpdate of
    // the second.
    Walker& a = AddWalker("a");
    AddWalker("b");
    a.StartRoutine("steps", a.Repeat(engine::physicsStep(), "step"));
    std::set<std::uint64_t> stepsPerFrame;
    for (int i = 0; i < 3; ++i) {
        const auto stepsBefore = engine().clock().physicsStepCount();
        Step();
        const auto steps = engine().clock().physicsStepCount() - stepsBefore;
        stepsPerFrame.insert(steps);
        std::vector<std::string> expected;
        // Each physics step contributes its own group, so a frame with two steps expects both
        // FixedUpdates and the routine step twice over before any Update.
        for (std::uint64_t s = 0; s < steps; ++s) expected.insert(expected.end(), {"a.FixedUpdate", "b.FixedUpdate", "a.step"});
        expected.insert(expected.end(), {"a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"});
        EXPECT_EQ(EntriesOfFrame(frame()), expected) << "frame " << frame();
    }
    // Makes sure the three frames covered both kinds; with single-step frames alone, the order
    // between steps would go untested.
    EXPECT_EQ(stepsPerFrame, (std::set<std::uint64_t>{1, 2})) << "at 30 frames per second a frame has one or two steps";
}

// The routine is built by a function because it belongs to a walker, which exists only once the
// test runs.
struct NestingCase {
    const char* name;
    std::function<Routine(Walker&)> make;
    std::vector<std::string> steps;
};

class RoutineNestingTest : public RoutineTest, public ::testing::WithParamInterface<NestingCase> {};

TEST_P(RoutineNestingTest, AwaitedRoutineRunsInsideTheAwaitingOneWhichContinuesWhenItEnds) {
    Walker& w = AddWalker();
    const auto start = frame();
    w.StartRoutine("outer", GetParam().make(w));
    // Longer than the slowest case, which ends after 3 frames, so nothing may be left running at
    // the checks below.
    Step(5);
    EXPECT_EQ(StepsSince(start), GetParam().steps);
    EXPECT_FALSE(w.IsRoutineRunning("outer"));
    EXPECT_EQ(engine().routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Nesting, RoutineNestingTest,
    ::testing::Values(
        NestingCase{"InnerWaitsAFrame",
                    [](Walker& w) { return w.Around("outer", w.WaitOnce(engine::nextFrame(), "inner")); },
                    {"w.outer waits@0", "w.inner waits@0", "w.inner resumed@1", "w.outer resumed@1"}},
        NestingCase{"InnerEndsWithoutWaiting", [](Walker& w) { return w.Around("outer", w.Say("inner")); },
                    {"w.outer waits@0", "w.inner@0", "w.outer resumed@0"}},
        NestingCase{"TwoLevels",
                    [](Walker& w) {
                        // 0.1 s is three frames. All levels then finish within that same frame,
                        // from the innermost outwards, with no extra frame per level.
                        return w.Around("outer", w.Around("middle", w.WaitOnce(engine::seconds(0.1), "inner")));
                    },
                    {"w.outer waits@0", "w.middle waits@0", "w.inner waits@0", "w.inner resumed@3",
                     "w.middle resumed@3", "w.outer resumed@3"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StoppingTheAwaitingRoutineAlsoStopsTheOneItAwaits) {
    Walker& w = AddWalker();
    const auto start = frame();
    w.StartRoutine("outer", w.Around("outer", w.WaitOnce(engine::nextFrame(), "inner")));
    // Both "waits" notes are already written, as starting runs the routines up to the inner wait.
    // What must be missing is either "resumed".
    w.StopRoutine("outer");
    Step(2);
    EXPECT_THAT(StepsSince(start), ElementsAre("w.outer waits@0", "w.inner waits@0"));
}

struct StopCase {
    const char* name;
    std::function<void(Walker&)> stop;
    std::vector<std::string> stillRunning;
};

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsOnlyTheNamedRoutinesOfThatComponent) {
    Walker& a = AddWalker("a");
    Walker& b = AddWalker("b");
    a.StartRoutine("x", a.Repeat(engine::nextFrame(), "x1"));
    // A name may be held by several routines at once; stopping "x" must end both of these but
    // spare the "x" of the other walker.
    a.StartRoutine("x", a.Repeat(engine::nextFrame(), "x2"));
    a.StartRoutine("y", a.Repeat(engine::nextFrame(), "y"));
    b.StartRoutine("x", b.Repeat(engine::nextFrame(), "x"));
    GetParam().stop(a);
    const auto start = frame();
    Step();
    std::vector<std::string> ran;
    // Cuts the frame offset off, "a.y@1" becoming "a.y". Repeat writes nothing when started, so
    // all entries come from the one frame stepped. Their order is left open.
    for (const auto& step : StepsSince(start)) ran.push_back(step.substr(0, step.find('@')));
    EXPECT_THAT(ran, ::testing::UnorderedElementsAreArray(GetParam().stillRunning));
}

INSTANTIATE_TEST_SUITE_P(Stops, RoutineStopTest,
                         ::testing::Values(StopCase{"ByName", [](Walker& a) { a.StopRoutine("x"); }, {"a.y", "b.x"}},
                                           StopCase{"All", [](Walker& a) { a.StopAllRoutines(); }, {"b.x"}}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PokeCase {
    const char* name;
    bool fromInsideAFrame;
};

class RoutineRestartTest : public RoutineTest, public ::testing::WithParamInterface<PokeCase> {};

TEST_P(RoutineRestartTest, StoppingThenStartingByNameTwiceInAFrameLeadsToOneRun) {
    Walker& w = AddWalker();
    auto pokeTwice = [](Walker& self) {
        self.Poke();
        self.Poke();
    };
    if (GetParam().fromInsideAFrame) {
        w.nextUpdate = pokeTwice;
        Step();
    } else {
        pokeTwice(w);
    }
    // The frame of the pokes in both cases: between frames the count has not moved on, and inside
    // a frame it is the one just stepped.
    const auto start = frame();
    Step(3);
    // Each start runs at once to its wait, hence two "waits"; the first routine is stopped there,
    // so only one resumes.
    EXPECT_THAT(StepsSince(start), ElementsAre("w.poke waits@0", "w.poke waits@0", "w.poke resumed@1"));
}

INSTANTIATE_TEST_SUITE_P(Pokes, RoutineRestartTest,
                         ::testing::Values(PokeCase{"BetweenFrames", false}, PokeCase{"InsideAFrame", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, RoutineThatRestartsItselfByNameStaysOneRoutine) {
    Walker& w = AddWalker();
    const auto start = frame();
    w.StartRoutine("pulse", w.Pulse());
    Step(3);
    EXPECT_THAT(StepsSince(start), ElementsAre("w.pulse@0", "w.pulse@1", "w.pulse@2", "w.pulse@3"));
    // Each old run must be gone once its successor has started, or the count would grow with the
    // frames.
    EXPECT_EQ(engine().routines().count(), 1u);
    EXPECT_TRUE(w.IsRoutineRunning("pulse"));
}

struct InterruptionCase {
    const char* name;
    std::function<void(Walker&)> act;
    // Undoes `act` a frame later, where it can be undone.
    std::function<void(Walker&)> undo;
    bool keepsRunning;
};

// The walker's object must have a parent, as in the nested scenes.
engine::Object& ParentOf(Walker& w) { return w.transform().parent()->object(); }

class RoutineInterruptionTest : public RoutineTest, public ::testing::WithParamInterface<InterruptionCase> {};

TEST_P(RoutineInterruptionTest, RoutinesEndWithTheirObjectButNotWithTheirComponentSwitch) {
    Walker& w = ChildWalkerOf(kNested);
    w.StartRoutine("tick", w.Repeat(engine::nextFrame(), "tick"));
    GetParam().act(w);
    Step();
    // The frame stepped before this lets the interruption take effect. Where the object was
    // destroyed there is no undo, and the walker must not be touched again.
    if (GetParam().undo) GetParam().undo(w);
    // Counting begins with the next frame, so a tick from the frame before the undo is left out
    // and three steps mean three ticks or none.
    const auto start = frame() + 1;
    Step(3);
    EXPECT_EQ(StepsSince(start).size(), GetParam().keepsRunning ? 3u : 0u);
    EXPECT_EQ(engine().routines().count(), GetParam().keepsRunning ? 1u : 0u);
}

// Switching an object or its parent back on does not bring its routines back, while a disabled
// component keeps its own.
INSTANTIATE_TEST_SUITE_P(
    Interruptions, RoutineInterruptionTest,
    ::testing::Values(
        InterruptionCase{"DeactivatingTheObject", [](Walker& w) { w.object().SetActive(false); },
                         [](Walker& w) { w.object().SetActive(true); }, false},
        InterruptionCase{"DeactivatingTheParent", [](Walker& w) { ParentOf(w).SetActive(false); },
                         [](Walker& w) { ParentOf(w).SetActive(true); }, false},
        InterruptionCase{"DestroyingTheObject", [](Walker& w) { w.object().engine().Destroy(&w.object()); }, nullptr,
                         false},
        InterruptionCase{"DestroyingTheParent", [](Walker& w) { w.object().engine().Destroy(&ParentOf(w)); }, nullptr,
                         false},
        InterruptionCase{"DisablingTheComponent", [](Walker& w) { w.SetEnabled(false); }, nullptr, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RoutineTest, StartingOnAnInactiveObjectWarnsAndRunsNothing) {
    Walker& w = ChildWalkerOf(kNestedInactive);
    const auto start = frame();
    w.StartRoutine("wave", w.WaitOnce(engine::nextFrame(), "wave"));
    EXPECT_FALSE(w.IsRoutineRunning("wave"));
    // Activating later must not start the refused routine either. The empty list also proves that
    // its part before the first wait did not run.
    ParentOf(w).SetActive(true);
    Step(2);
    EXPECT_THAT(StepsSince(start), IsEmpty());
    const auto lines = engine::Log::Lines();
    // Exactly one warning has to name both the routine and the object it was meant for.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::Log::Line& l) {
                                return l.level == engine::Log::Level::Warning && l.text.find("wave") != std::string::npos &&
                                       l.text.find("Child") != std::string::npos;
                            }),
              1);
}

TEST_F(RoutineTest, ArgumentsAreKeptByTheRoutineAfterTheCallerHasLetGo) {
    Walker& w = AddWalker();
    const auto start = frame();
    {
        std::string words = "long enough to need its own storage on the heap";
        // The joined text is a temporary that is gone after this statement, and the next line
        // overwrites the original. The routine reads its words a frame later, so it must hold its
        // own copy, which SayNextFrame gets by taking them by value. The text is long so that it
        // does not fit inside the string object itself.
        w.StartRoutine("say", w.SayNextFrame(words + "!"));
        words.assign(words.size(), '#');
    }
    Step();
    EXPECT_THAT(StepsSince(start), ElementsAre("w.long enough to need its own storage on the heap!@1"));
}

TEST_F(RoutineTest, IsRunningWhileWaitingAndNotOnceEndedOrStopped) {
    Walker& w = AddWalker();
    w.StartRoutine("wait", w.WaitOnce(engine::nextFrame(), "wait"));
    EXPECT_TRUE(w.IsRoutineRunning("wait"));
    EXPECT_FALSE(w.IsRoutineRunning("other"));
    Step();
    EXPECT_FALSE(w.IsRoutineRunning("wait")) << "ended";

    // The name is free again once its routine has ended.
    w.StartRoutine("wait", w.WaitOnce(engine::nextFrame(), "wait"));
    w.StopRoutine("wait");
    EXPECT_FALSE(w.IsRoutineRunning("wait")) << "stopped";

    w.StartRoutine("quick", w.Say("quick"));
    EXPECT_FALSE(w.IsRoutineRunning("quick")) << "ended without waiting";
}

}  // namespace

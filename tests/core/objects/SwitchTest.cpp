// A press on a switch goes first to the standing object lowest under the finger; the switch's own
// hooks run only when it is that object, and what it hands over follows through it.
#include <gtest/gtest.h>

#include "core/objects/ActiveAnimationObject.h"
#include "core/objects/SwitchObject.h"
#include "platform/anim/AnimationAssets.h"
#include "platform/anim/Animator.h"
#include "tests/core/objects/DragFixture.h"

namespace {

using test::Draggable;

class CountingSwitch : public SwitchObject {
public:
    int downs = 0;
    int ups = 0;
    void OnTouchDownHandler() override { ++downs; }
    void OnTouchUpHandler() override { ++ups; }
};

// A 1x1 switch at (x, -1) drawn at the order, its foot 0.5 below it unless told otherwise.
std::string SwitchJson(const std::string& name, float x, int order, bool withFoot = true) {
    const std::string feet = withFoot ? R"(, "standingPoints": [")" + name + R"(/Foot"])" : "";
    return R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + R"(, -1], "components": [
        {"type": "SpriteRenderer", "sortingOrder": )" + std::to_string(order) + R"(},
        {"type": "BoxCollider2D", "size": [1, 1]},
        {"type": "CountingSwitch")" + feet + R"(}], "children": [{"name": "Foot", "position": [0, -0.5]}]})";
}

class SwitchTest : public test::DragFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        DragFixture::RegisterComponents(registry);
        registry.Register<CountingSwitch>("CountingSwitch", engine::FieldList<CountingSwitch>::Extending(StandingObject::Fields()));
        registry.Register<ActiveAnimationObject>("ActiveAnimationObject",
                                                 engine::FieldList<ActiveAnimationObject>::Extending(AnimatedObject::Fields()));
    }
    CountingSwitch& Switch(const std::string& name = "Lamp") { return Get<CountingSwitch>(name); }
};

struct SearchCase {
    const char* what;
    float ballY;           // the ball's origin; the switch's foot is at -1.5
    int ballOrder;         // the switch is drawn at 5
    bool withFoot = true;  // without a foot the switch counts at its own place, -1
    bool switchKeeps;
};

TEST_F(SwitchTest, APressReachesTheSwitchOnlyWhenNothingUnderTheFingerStandsLower) {
    // Drawn behind the switch, the ball is measured by the switch's search (the switch at its foot);
    // drawn in front, the ball's own search runs, which measures every object at its place.
    const SearchCase cases[] = {
        {"below the foot, behind: the switch hands the press over", -1.6f, 0, true, false},
        {"below the foot, in front: the ball keeps it", -1.6f, 10, true, false},
        {"level with the foot, behind: the switch keeps it", -1.5f, 0, true, true},
        {"above the foot, behind: the switch keeps it", -1.2f, 0, true, true},
        {"above the foot but below the switch, in front: the ball keeps it", -1.2f, 10, true, false},
        {"above the switch, in front: the ball hands it to the switch", -0.9f, 10, true, true},
        {"without a foot the switch stands at its place", -1.2f, 0, false, false},
    };
    for (const SearchCase& c : cases) {
        SCOPED_TRACE(c.what);
        LoadDrag(SwitchJson("Lamp", 0, 5, c.withFoot) + "," +
                 Draggable({.name = "Ball", .y = c.ballY, .order = c.ballOrder}));
        const engine::Vector2 over{0, -1.3f + (c.ballY > -1 ? 0.2f : 0)};
        Press(over);
        EXPECT_EQ(Switch().downs, c.switchKeeps ? 1 : 0);
        EXPECT_EQ(Movable("Ball").IsTouched(), !c.switchKeeps);
        Release(over);
        EXPECT_EQ(Switch().ups, c.switchKeeps ? 1 : 0);
        EXPECT_EQ(Switch().downs, c.switchKeeps ? 1 : 0) << "once each";
    }
}

TEST_F(SwitchTest, ADragHandedToABallInFrontMovesItOnceAndNeverPressesTheSwitch) {
    LoadDrag(SwitchJson("Lamp", 0, 10) + "," + Draggable({.name = "Ball", .y = -1.7f, .order = 0}));
    DragAndDrop({0, -1.3f}, {-2, -1.3f});
    test::TestMovable& ball = Movable("Ball");
    EXPECT_EQ(ball.Count("DragStarted"), 1);
    EXPECT_EQ(ball.Count("DragEnded"), 1);
    EXPECT_NEAR(ball.transform().position().x, -2, 0.05f) << "it followed the finger";
    EXPECT_EQ(Switch().downs + Switch().ups, 0);
    EXPECT_EQ(Switch().raycastTarget.Get(), nullptr) << "the drag's end lets go of it";
}

TEST_F(SwitchTest, APressHandedToTheSwitchReleasesOnItNotOnAnEarlierTarget) {
    LoadDrag(SwitchJson("Lamp", 0, 5) + "," + Draggable({.name = "Ball", .y = -1.7f, .order = 0}) + "," +
             Draggable({.name = "Kite", .x = 0.3f, .y = -0.6f, .order = 10}));
    Tap({0, -1.3f});
    ASSERT_EQ(Switch().raycastTarget.Get(), &Movable("Ball")) << "a tap leaves its target";
    Movable("Ball").transform().SetPosition({-6, -1.7f, 0});
    const int ballCalls = static_cast<int>(Movable("Ball").calls.size());

    // The kite stands higher than the switch: its own search hands the press to the switch.
    Tap({0.3f, -0.7f});
    EXPECT_EQ(Switch().downs, 1);
    EXPECT_EQ(Switch().ups, 1);
    EXPECT_EQ(static_cast<int>(Movable("Ball").calls.size()), ballCalls) << "the ball heard nothing";
}

// A clip of n frames at 1 frame a second lasts n seconds.
constexpr const char* kPlays = R"({"parameters": [], "defaultState": "Idle", "states": [
    {"name": "Idle", "frames": ["a"], "frameRate": 1, "loop": true},
    {"name": "Half", "frames": ["a"], "frameRate": 2, "loop": true},
    {"name": "One", "frames": ["a"], "frameRate": 1, "loop": true},
    {"name": "Two", "frames": ["a", "a"], "frameRate": 1, "loop": true}], "transitions": []})";

TEST_F(SwitchTest, AnActiveStatePlaysForAsManyPlaysAsItLastsSecondsAndATapDuringItDoesNothing) {
    engine::AnimationAssets::Current().RegisterControllerText("Plays", kPlays);
    struct PlayCase {
        const char* state;
        double playingUntil;  // seconds after the start
    };
    for (const PlayCase& c : {PlayCase{"Half", 0.25}, PlayCase{"One", 1}, PlayCase{"Two", 4}}) {
        SCOPED_TRACE(c.state);
        LoadDrag(R"({"name": "Frog", "position": [0, -1], "components": [
            {"type": "SpriteRenderer"}, {"type": "Animator", "controller": "Plays"},
            {"type": "BoxCollider2D", "size": [1, 1]},
            {"type": "ActiveAnimationObject", "idleAnimation": "Idle", "activeAnimation": ")" +
                 std::string(c.state) + R"("}]})");
        Step();
        auto& frog = Get<ActiveAnimationObject>("Frog");
        frog.OnTouchDownHandler();
        Step();
        EXPECT_TRUE(frog.AnimatorIsPlaying(c.state));
        EXPECT_FALSE(frog.AnimatorIsPlaying("Idle"));
        StepSeconds(c.playingUntil - 0.1);
        EXPECT_TRUE(frog.AnimatorIsPlaying()) << "still within its plays";
        const float played = frog.thisAnimator->normalizedTime();
        frog.OnTouchDownHandler();
        EXPECT_EQ(frog.thisAnimator->normalizedTime(), played) << "a tap during the clip does nothing";
        StepSeconds(0.2);
        EXPECT_FALSE(frog.AnimatorIsPlaying()) << "past them";
    }
}

}  // namespace

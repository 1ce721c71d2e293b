/*
 * Runs an Animator through one small controller and checks its states, parameters, events and the
 * sprite it shows. LoadWee registers the controller text, loads a scene with the animator and two
 * journals on one object and a third journal on another, and keeps the object for the helpers. The
 * tests then set parameters or call Play, step the engine and compare the state name, the frame
 * shown and the journal entries. The last two tests load scenes of their own: one with a broken
 * controller, one with an interface image.
 */
#include <gmock/gmock.h>

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AnimationEventReceiver.h"
#include "platform/anim/Animator.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes every animation event it hears as "label:event".
class EventJournal : public engine::Component, public engine::AnimationEventReceiver {
public:
    std::string label = "journal";
    std::vector<std::string> heard;
    // The callbacks read label when an event arrives and not here, because the scene sets that
    // field after construction. They keep only the pointer name, which stays valid because it
    // points to a string literal.
    EventJournal() {
        for (const char* name : {"stroke", "weeAnimationCycle", "landed"})
            OnAnimationEvent(name, [this, name] { heard.push_back(label + ":" + name); });
    }
};

// Idle and Swim loop at 10 frames a second (0.1 s a frame); Jump plays once.
constexpr const char* kController = R"({
  "parameters": [{"name": "isSwimming", "type": "Bool"}, {"name": "speed", "type": "Float", "default": 0},
                 {"name": "jump", "type": "Trigger"}, {"name": "mood", "type": "Float", "default": 2}],
  "defaultState": "Idle",
  "states": [
    {"name": "Idle", "frames": ["idle_0", "idle_1"], "frameRate": 10},
    {"name": "Swim", "frames": ["swim_0", "swim_1", "swim_2"], "frameRate": 10,
     "events": [{"atEnd": true, "name": "weeAnimationCycle"}, {"frame": 1, "name": "stroke"}]},
    {"name": "Run", "frames": ["run_0"], "frameRate": 10},
    {"name": "Jump", "frames": ["jump_0", "jump_1"], "frameRate": 10, "loop": false,
     "events": [{"atEnd": true, "name": "landed"}, {"frame": 0, "name": "unheard"}]}
  ],
  "transitions": [
    {"from": "Idle", "to": "Swim", "conditions": [{"parameter": "isSwimming", "mode": "If"}]},
    {"from": "Swim", "to": "Idle", "conditions": [{"parameter": "isSwimming", "mode": "IfNot"}]},
    {"from": "Idle", "to": "Run", "conditions": [{"parameter": "speed", "mode": "Greater", "threshold": 0.5},
                                                 {"parameter": "mood", "mode": "NotEqual", "threshold": 0}]},
    {"from": "Any", "to": "Jump", "conditions": [{"parameter": "jump", "mode": "If"}]},
    {"from": "Jump", "to": "Idle", "atEnd": true}
  ]})";

class AnimatorTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        // Only label can be set from the scene; heard is filled while the test runs.
        registry.Register<EventJournal>("EventJournal", engine::FieldList<EventJournal>().Add("label", &EventJournal::label));
    }

    // The controller must be registered before the scene that names it is loaded. The keep flag is
    // spliced into the text as a bare true or false, so that it reads as a JSON boolean.
    engine::Animator& LoadWee(bool keepState = false) {
        engine::AnimationAssets::Current().RegisterControllerText("Wee", kController);
        const std::string keep = keepState ? "true" : "false";
        engine::Scene* scene = LoadSceneText("Wee", R"({"objects": [
          {"name": "Wee", "components": [{"type": "SpriteRenderer"},
            {"type": "Animator", "controller": "Wee", "keepAnimatorStateOnDisable": )" + keep + R"(},
            {"type": "EventJournal", "label": "first"}, {"type": "EventJournal", "label": "second"}]},
          {"name": "Elsewhere", "components": [{"type": "EventJournal", "label": "elsewhere"}]}]})");
        wee_ = scene->FindObject("Wee");
        return *wee_->GetComponent<engine::Animator>();
    }
    std::string ShownFrame() const { return wee_->GetComponent<engine::SpriteRenderer>()->sprite->name; }
    // Journals are numbered in the order the scene lists them: on Wee, 0 is "first" and 1 is
    // "second". The index must lie within the journals of that object.
    std::vector<std::string> Heard(const char* objectName, int index = 0) const {
        return engine::Engine::Current().FindObject(objectName)->GetComponents<EventJournal>()[index]->heard;
    }

    // Null until LoadWee has run, so ShownFrame may only be called after it.
    engine::Object* wee_ = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateShowingItsFrames) {
    engine::Animator& animator = LoadWee();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    EXPECT_EQ(ShownFrame(), "idle_0");
    // Each frame lasts 0.1 s, so Idle's two frames take 0.2 s and the second step wraps round to
    // idle_0.
    StepSeconds(0.1);
    EXPECT_EQ(ShownFrame(), "idle_1");
    StepSeconds(0.1);
    EXPECT_EQ(ShownFrame(), "idle_0");
}

TEST_F(AnimatorTest, FlagsAndNumbersTakeTheirTransitions) {
    engine::Animator& animator = LoadWee();
    animator.SetBool("isSwimming", true);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Swim");
    EXPECT_EQ(ShownFrame(), "swim_0");
    animator.SetBool("isSwimming", false);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // mood still has its default of 2 and so meets its condition; 0.4 fails only because it is not
    // above 0.5.
    animator.SetFloat("speed", 0.4f);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    // Now the roles are swapped: speed 0.6 passes, while mood 0 fails NotEqual 0.
    animator.SetFloat("mood", 0);
    animator.SetFloat("speed", 0.6f);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle") << "every condition of a transition must hold";
    animator.SetFloat("mood", 1);
    Step();
    EXPECT_EQ(animator.currentStateName(), "Run");
}

TEST_F(AnimatorTest, TriggerIsConsumedAndAOneShotStateLeavesAtItsEnd) {
    engine::Animator& animator = LoadWee();
    animator.SetTrigger("jump");
    Step();
    EXPECT_EQ(animator.currentStateName(), "Jump");
    // Taking the transition resets the trigger. Left set, it would send the animator from any
    // state back into Jump.
    EXPECT_FALSE(animator.GetBool("jump"));
    EXPECT_FLOAT_EQ(animator.currentStateLength(), 0.2f);
    StepSeconds(0.1);
    // Two thirds of the 0.2 s length is about 0.133 s, which is in the second frame and short of
    // the end.
    EXPECT_NEAR(animator.normalizedTime(), 2.0f / 3, 1e-3f);
    Step(2);
    // A state that plays once stops at exactly 1 and holds its last frame for a step; the
    // transition at its end is taken in the step after that.
    EXPECT_EQ(animator.normalizedTime(), 1);
    EXPECT_EQ(ShownFrame(), "jump_1");
    Step();
    EXPECT_EQ(animator.currentStateName(), "Idle");
    StepSeconds(1);
    EXPECT_EQ(animator.currentStateName(), "Idle");
}

TEST_F(AnimatorTest, EventsAtFramesAndClipEndsReachEveryReceiverOfTheObjectOnly) {
    engine::Animator& animator = LoadWee();
    // Without the flag, the transition from Swim to Idle would end the state at once.
    animator.SetBool("isSwimming", true);
    animator.Play("Swim");
    // Swim lasts 0.3 s. Its stroke falls at 0.1 and 0.4 s and its end at 0.3 and 0.6 s, so 0.65 s
    // holds two of each, and the next stroke at 0.7 s is not reached. Events come in order of
    // time, although the controller lists the end event first.
    StepSeconds(0.65);
    const std::vector<std::string> cycleOfTwo{"first:stroke", "first:weeAnimationCycle", "first:stroke",
                                              "first:weeAnimationCycle"};
    EXPECT_EQ(Heard("Wee", 0), cycleOfTwo);
    EXPECT_EQ(Heard("Wee", 1).size(), 4u);
    EXPECT_EQ(Heard("Wee", 1).back(), "second:weeAnimationCycle");
    EXPECT_THAT(Heard("Elsewhere"), IsEmpty());
    // In a looping state the whole part counts finished rounds: 0.6 s is 2 and 0.7 s is 7/3.
    EXPECT_GT(animator.normalizedTime(), 2);
    EXPECT_LT(animator.normalizedTime(), 7.0f / 3);
}

TEST_F(AnimatorTest, OneShotEndEventComesOnceAndAnEventWithoutReceiverWarnsOnce) {
    engine::Animator& animator = LoadWee();
    animator.Play("Jump");
    // Long enough for the 0.2 s of Jump to end and the animator to return to Idle, so the second
    // Play is a fresh start.
    StepSeconds(0.3);
    animator.Play("Jump");
    StepSeconds(1);
    EXPECT_THAT(Heard("Wee"), ElementsAre("first:landed", "first:landed"));
    // The event at frame 0 is due in both plays, yet the warning is written only once.
    EXPECT_EQ(engine::Log::Count("Animation event \"unheard\" on Wee has no receiver"), 1);
}

TEST_F(AnimatorTest, PlayByNameStartsAtTheGivenPointAndAnUnknownNameKeepsTheState) {
    engine::Animator& animator = LoadWee();
    // Half of three frames is 1.5, which falls in frame 1. Play shows it at once, without a step;
    // a step here would lead back to Idle, because isSwimming is false.
    animator.Play("Swim", 0.5f);
    EXPECT_EQ(animator.currentStateName(), "Swim");
    EXPECT_EQ(ShownFrame(), "swim_1");
    animator.Play("Fly");
    EXPECT_TRUE(engine::Log::Contains("has no state \"Fly\""));
    EXPECT_EQ(animator.currentStateName(), "Swim");
}

TEST_F(AnimatorTest, DisablingResetsStateAndParametersUnlessKept) {
    for (bool keep : {false, true}) {
        engine::Animator& animator = LoadWee(keep);
        animator.SetBool("isSwimming", true);
        StepSeconds(0.15);
        animator.SetEnabled(false);
        animator.SetEnabled(true);
        EXPECT_EQ(animator.currentStateName(), keep ? "Swim" : "Idle") << "keep " << keep;
        EXPECT_EQ(animator.GetBool("isSwimming"), keep);
        EXPECT_EQ(animator.normalizedTime() > 0, keep);
        // The next pass loads a scene of the same name, so this one has to be gone first. The
        // animator reference must not be used after this.
        engine().scenes().UnloadSceneAsync("Wee");
        StepUntilScenesSettled();
    }
}

TEST_F(AnimatorTest, UnknownParameterWarnsOnceAndReadsAsNothing) {
    engine::Animator& animator = LoadWee();
    animator.SetBool("isFlying", true);
    animator.SetBool("isFlying", true);
    EXPECT_FALSE(animator.GetBool("isFlying"));
    // Two writes and one read of the unknown name leave a single warning.
    EXPECT_EQ(engine::Log::Count("no parameter \"isFlying\""), 1);
}

TEST_F(AnimatorTest, BrokenControllerIsOneErrorNamingTheFileAndTheFault) {
    engine::AnimationAssets::Current().RegisterControllerText(
        "Broken", R"({"states": [{"name": "A", "frames": ["a"]}], "transitions": [{"from": "A", "to": "B"}]})");
    LoadSceneText("B", R"({"objects": [{"name": "X", "components": [{"type": "Animator", "controller": "Broken"}]}]})");
    // The text was registered from memory, but the message names it by the path built from its
    // name.
    EXPECT_TRUE(engine::Log::Contains("controllers/Broken.json: no state \"B\""));
    EXPECT_TRUE(engine::Log::Contains("field controller"));
}

TEST_F(AnimatorTest, ShowsItsFramesOnTheInterfaceImageOfAnObjectWithoutSpriteRenderer) {
    engine::AnimationAssets::Current().RegisterControllerText("Wee", kController);
    LoadSceneText("Ui", R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}],
        "children": [{"name": "Picture", "components": [{"type": "RectTransform"}, {"type": "Image"},
                                                        {"type": "Animator", "controller": "Wee"}]}]}]})");
    engine::Object* picture = engine().FindObject("Picture");
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite->name, "idle_0");
    picture->GetComponent<engine::Animator>()->SetBool("isSwimming", true);
    // The 0.1 s covers both the change to Swim and its first frame, so the second frame is
    // showing.
    StepSeconds(0.1);
    EXPECT_EQ(picture->GetComponent<engine::Image>()->sprite->name, "swim_1");
}

}  // namespace

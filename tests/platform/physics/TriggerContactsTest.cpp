/*
 * Checks when trigger contacts between 2D colliders begin, last and end, and who hears of it. A
 * test loads a scene written as JSON text, runs physics steps and compares the journal that the
 * recorders in the scene have filled. Taking the journal also empties it, so an expectation covers
 * just what happened since the previous take. Order inside an expectation matters: it pins both
 * the order of pairs and which side of a pair is called first. Changes made between steps are
 * expected to stay silent until a step runs.
 */
#include <gmock/gmock.h>

#include "platform/app/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/routine/Routine.h"
#include "platform/scene/PhysicsLayers.h"
#include "tests/platform/physics/PhysicsTestSupport.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using engine::Collider2D;

// "Mover" carries the trigger, "Ground" a plain collider; both journal their trigger calls.
std::string TwoColliders(const std::string& moverBody, const std::string& groundBody, bool moverIsTrigger = true,
                         const std::string& moverPosition = "[0.5, 0]") {
    // An empty kind gives no text at all, so that object has a collider but no Rigidbody2D.
    // Otherwise the text ends in a comma, because the collider always follows it in the component
    // list.
    const auto body = [](const std::string& kind) {
        return kind.empty() ? std::string() : R"({"type": "Rigidbody2D", "bodyType": ")" + kind + R"("},)";
    };
    // Ground is 4 by 1 around the origin and so spans x from -2 to 2 and y from -0.5 to 0.5. With
    // the default position, the centre of Mover lies inside it and the two overlap from the first
    // step.
    return R"({"name": "Mover", "position": )" + moverPosition + R"(, "components": [)" + body(moverBody) +
           R"({"type": "BoxCollider2D", "isTrigger": )" + (moverIsTrigger ? "true" : "false") +
           R"(}, {"type": "TriggerRecorder", "label": "mover"}]},
       {"name": "Ground", "components": [)" + body(groundBody) +
           R"({"type": "BoxCollider2D", "size": [4, 1]}, {"type": "TriggerRecorder", "label": "ground"}]})";
}

class TriggerContactsTest : public test::PhysicsTest {
protected:
    // Loads the overlapping pair but runs no physics step, so the contact has not begun when this
    // returns. The journal is emptied so that the test starts from a clean list.
    void LoadPair(const std::string& moverBody = "Kinematic", const std::string& groundBody = "") {
        LoadObjects(TwoColliders(moverBody, groundBody));
        TakeJournal();
    }
    // Ground ends at x = 2, so x = 10 leaves a wide gap whatever body Mover has.
    void MoveMoverAway() { Find("Mover").transform().SetPosition({10, 0, 0}); }
};

struct BodyCase {
    const char* name;
    // The bodyType of each side, where an empty string means no Rigidbody2D on that object.
    const char* mover;
    const char* ground;
};

class TriggerBodyKindsTest : public TriggerContactsTest, public ::testing::WithParamInterface<BodyCase> {};

// Walks one contact through its whole life: Enter in the first step, Stay in the two after it,
// Exit in the step after the move, then silence. The side with the trigger is called before its
// partner in each phase.
TEST_P(TriggerBodyKindsTest, EnterThenStayEveryStepThenExitAfterAMove) {
    LoadPair(GetParam().mover, GetParam().ground);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover"));
    PhysicsStep();
    // Two steps before a single take give four Stay entries, which shows that Stay repeats per
    // step and is not reported once.
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Stay Ground", "ground.Stay Mover", "mover.Stay Ground", "ground.Stay Mover"));
    MoveMoverAway();
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Exit Ground", "ground.Exit Mover"));
    // One more step with the pair apart shows that Exit is not repeated.
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

// The same life cycle must hold for these body pairings, including two colliders without a body.
// The case names become part of the test names, so they must be unique and keep to letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Bodies, TriggerBodyKindsTest,
                         ::testing::Values(BodyCase{"kinematic_on_static", "Kinematic", ""},
                                           BodyCase{"static_on_static", "", ""},
                                           BodyCase{"kinematic_on_kinematic", "Kinematic", "Kinematic"},
                                           BodyCase{"static_body_on_kinematic", "Static", "Kinematic"},
                                           BodyCase{"dynamic_on_static", "Dynamic", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TriggerContactsTest, TwoPlainCollidersMakeNoTriggerCalls) {
    // The last argument turns off isTrigger on Mover, so the pair overlaps just as before but
    // neither side is a trigger.
    LoadObjects(TwoColliders("Kinematic", "", false));
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TriggerContactsTest, LayersThatDoNotMeetMakeNoTriggerCalls) {
    LoadPair();
    Find("Mover").SetLayer(engine::PhysicsLayers::NameToLayer("UI"));
    // Ground names no layer in its scene text and is met here as layer 0. The matrix is set before
    // the first step, so the contact never begins and there is no Exit to report either.
    engine().GetService<engine::PhysicsWorld>()->layerMatrix().SetMeet(engine::PhysicsLayers::NameToLayer("UI"), 0, false);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TriggerContactsTest, ChangingTheLayerToOneThatDoesNotMeetEndsTheContact) {
    LoadPair();
    // Blocking the layers has no effect on this pair yet, because Mover is not on UI. The next
    // step therefore begins the contact, and its Enter entries are thrown away.
    engine().GetService<engine::PhysicsWorld>()->layerMatrix().SetMeet(engine::PhysicsLayers::NameToLayer("UI"), 0, false);
    PhysicsStep();
    TakeJournal();
    // Neither object moves, so the layer change alone has to end the contact.
    Find("Mover").SetLayer(engine::PhysicsLayers::NameToLayer("UI"));
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Exit Ground", "ground.Exit Mover"));
}

// Body and Reach overlap but belong to the Rigidbody2D of their parent, so Reach reports only
// Stone. The recorder on Character stays silent too: the call goes to the object that holds the
// collider, not to the one that holds the body.
TEST_F(TriggerContactsTest, CollidersOnOneBodyNeverMeetEachOther) {
    LoadObjects(R"({"name": "Character", "components": [{"type": "Rigidbody2D", "bodyType": "Kinematic"},
                      {"type": "TriggerRecorder", "label": "character"}],
                    "children": [
                      {"name": "Body", "components": [{"type": "BoxCollider2D"}]},
                      {"name": "Reach", "components": [{"type": "CircleCollider2D", "isTrigger": true},
                                                       {"type": "TriggerRecorder", "label": "reach"}]}]},
                   {"name": "Stone", "components": [{"type": "BoxCollider2D"}]})");
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("reach.Enter Stone"));
    // Under Character, the collider of Stone joins the same body, so a contact already running
    // must end although the shapes still overlap.
    Find("Stone").transform().SetParent(&Find("Character").transform());
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("reach.Exit Stone"));
}

TEST_F(TriggerContactsTest, ABodyAddedAboveTwoCollidersEndsTheirContact) {
    LoadObjects(R"({"name": "Crate", "children": [
                      {"name": "Lid", "components": [{"type": "BoxCollider2D", "isTrigger": true},
                                                     {"type": "TriggerRecorder", "label": "lid"}]},
                      {"name": "Base", "components": [{"type": "BoxCollider2D"}]}]})");
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("lid.Enter Base"));
    // Until now Lid and Base had no body above them and could meet. The new body takes in both,
    // which ends their contact without any movement.
    Find("Crate").AddComponent<engine::Rigidbody2D>();
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("lid.Exit Base"));
}

TEST_F(TriggerContactsTest, ATransformMoveIsSeenAtTheNextPhysicsStep) {
    LoadObjects(TwoColliders("Kinematic", "", true, "[10, 0]"));
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    // The new centre (1.5, 0.2) is inside Ground. The journal is still empty straight after the
    // move, since contacts are worked out in the step and not in the setter.
    Find("Mover").transform().SetPosition({1.5f, 0.2f, 0});
    EXPECT_THAT(TakeJournal(), IsEmpty());
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover"));
}

TEST_F(TriggerContactsTest, MovingAParentMovesTheTriggerOfItsChild) {
    LoadObjects(R"({"name": "Hand", "position": [10, 0], "children": [)"
                R"({"name": "Mover", "components": [{"type": "CircleCollider2D", "radius": 0.2, "isTrigger": true},
                    {"type": "TriggerRecorder", "label": "mover"}]}]},
                   {"name": "Ground", "components": [{"type": "BoxCollider2D"}]})");
    PhysicsStep();
    // Only the parent moves. The circle then spans x from 0.4 to 0.8 and reaches into Ground. The
    // journal was not taken after the first step, so a contact reported too early, at x = 10,
    // would fail the expectation below as well.
    Find("Hand").transform().SetPosition({0.6f, 0, 0});
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground"));
}

TEST_F(TriggerContactsTest, DisablingTheColliderGivesExitToBothAtTheNextStepAndReEnablingEntersAgain) {
    LoadPair();
    PhysicsStep();
    TakeJournal();
    // The object stays active, so its recorder still hears the Exit. That differs from
    // deactivating the whole object, where only the partner is told.
    Get<Collider2D>("Mover").SetEnabled(false);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Exit Ground", "ground.Exit Mover"));
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
    Get<Collider2D>("Mover").SetEnabled(true);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover"));
}

TEST_F(TriggerContactsTest, DisablingAndReEnablingBetweenTwoStepsStillEndsTheOldContact) {
    LoadPair();
    PhysicsStep();
    TakeJournal();
    // The collider is enabled again before any step runs, so comparing overlaps at the two steps
    // would show no change. The old contact must still count as ended, and one step reports both
    // Exits and then both Enters.
    Get<Collider2D>("Ground").SetEnabled(false);
    Get<Collider2D>("Ground").SetEnabled(true);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Exit Ground", "ground.Exit Mover", "mover.Enter Ground", "ground.Enter Mover"));
}

TEST_F(TriggerContactsTest, DeactivatingTheObjectGivesExitOnlyToThePartnerAtTheNextStep) {
    LoadPair();
    PhysicsStep();
    TakeJournal();
    // The recorder on Mover is inactive along with its collider, so only Ground is told.
    // Activating the object again begins a new contact with Enter on both sides.
    Find("Mover").SetActive(false);
    EXPECT_THAT(TakeJournal(), IsEmpty());
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("ground.Exit Mover"));
    Find("Mover").SetActive(true);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover"));
}

TEST_F(TriggerContactsTest, DestroyingTheObjectGivesExitToThePartnerOnceAndNeverCallsTheDestroyedObject) {
    LoadPair();
    PhysicsStep();
    TakeJournal();
    engine().Destroy(&Find("Mover"));
    PhysicsStep();  // the step still sees the object, which goes at the end of this frame
    // A single PhysicsStep() call gives the usual Stay to both sides and then, once the object
    // goes, an Exit to Ground alone.
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Stay Ground", "ground.Stay Mover", "ground.Exit Mover"));
    PhysicsStep();
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), IsEmpty());
}

TEST_F(TriggerContactsTest, ADisabledRecorderHearsNothingWhileTheOtherSideStillDoes) {
    LoadPair();
    // Only the recorder is off. The collider of Ground still takes part, so Mover gets its Enter.
    Get<test::TriggerRecorder>("Ground").SetEnabled(false);
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground"));
}

// Sensor spans -2 to 2, so Left at -1 is inside from the start and Right at 10 is not. After Right
// moves in, the older pair reports its Stay before the newer pair reports its Enter.
TEST_F(TriggerContactsTest, PairsReportInTheOrderTheyBeganWithExitsFirst) {
    LoadObjects(R"({"name": "Sensor", "components": [{"type": "BoxCollider2D", "size": [4, 4], "isTrigger": true},
                       {"type": "TriggerRecorder", "label": "sensor"}]},
                   {"name": "Left", "position": [-1, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]},
                   {"name": "Right", "position": [10, 0], "components": [{"type": "BoxCollider2D", "size": [0.5, 0.5]}]})");
    PhysicsStep();
    Find("Right").transform().SetPosition({1, 0, 0});
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("sensor.Enter Left", "sensor.Stay Left", "sensor.Enter Right"));
    Find("Left").transform().SetPosition({-10, 0, 0});
    // The Exit of Left comes before the Stay of Right within the same step.
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("sensor.Exit Left", "sensor.Stay Right"));
}

// Enables another collider when its own object's trigger contact begins.
class EnableOnEnter : public engine::Component {
public:
    engine::Ref<Collider2D> target;

protected:
    // Runs while the step is handing out its trigger calls, so the target is switched on in the
    // middle of a step.
    void OnTriggerEnter2D(Collider2D&) override { target->SetEnabled(true); }
};

TEST_F(TriggerContactsTest, AColliderEnabledByATriggerCallTakesPartFromTheNextStep) {
    LoadObjects(TwoColliders("Kinematic", "") + R"(, {"name": "Late", "position": [0.5, 0], "components": [
                    {"type": "BoxCollider2D", "enabled": false}, {"type": "TriggerRecorder", "label": "late"}]})");
    Collider2D& late = Get<Collider2D>("Late");
    // The callback fills in the target before the first step, when Ground gets its Enter and uses
    // it.
    Find("Ground").AddComponent<EnableOnEnter>([&](EnableOnEnter& e) { e.target = &late; });
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover"));
    PhysicsStep();
    // Late was enabled during the first step but appears only now, after the pair that was already
    // running. It overlaps Ground as well, but both are plain colliders and make no trigger calls.
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Stay Ground", "ground.Stay Mover", "mover.Enter Late", "late.Enter Mover"));
}

// Waits one physics step and writes into the trigger journal when it resumes.
class StepWaiter : public engine::Component {
public:
    // Must be called before the step that the routine is meant to wait for.
    void Begin() { StartRoutine("wait", WaitOneStep()); }

private:
    static engine::Routine WaitOneStep() {
        co_await engine::physicsStep();
        // Writing into the same journal as the trigger calls makes their relative order visible to
        // the test.
        test::TriggerRecorder::Journal().push_back("routine resumed");
    }
};

TEST_F(TriggerContactsTest, ARoutineWaitingOnePhysicsStepResumesAfterThatStepsTriggerCalls) {
    LoadPair();
    Find("Ground").AddComponent<StepWaiter>()->Begin();
    PhysicsStep();
    EXPECT_THAT(TakeJournal(), ElementsAre("mover.Enter Ground", "ground.Enter Mover", "routine resumed"));
}

}  // namespace

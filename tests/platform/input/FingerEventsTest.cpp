/*
 * Drives fingers over scenes built from JSON text and compares the journal of calls that the
 * recorders write. Covers taps, drags, cancelled fingers, the choice of a handler among parents
 * and overlapping hits, two fingers at once, and which event system is in charge. Finger positions
 * are pixels; Screen turns a world point into them, at 108 pixels to a world unit. Taking the
 * journal empties it, so a check sees only what came since the last one.
 */
#include <gmock/gmock.h>

#include "platform/scene/Scene.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

using ::testing::ElementsAre;
using test::Drawn;
using test::Recorder;

class TouchEventsTest : public test::TouchTest {
protected:
    // Needs an object of that name with a recorder on it, as neither lookup is checked. The
    // recorder's last holds the data of the latest event it received.
    test::TouchRecorder& RecorderOn(const std::string& object) {
        return *engine().FindObject(object)->GetComponent<test::TouchRecorder>();
    }
};

TEST_F(TouchEventsTest, TapIsPressReleaseAndClick) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    Down(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down"));
    // 0.05 world units are 5.4 pixels, short of the ten at which a drag begins, so the press still
    // ends in a click.
    Up(Screen(0.05f, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Up", "box.Click"));
    const engine::PointerEventData& e = RecorderOn("Box").last;
    EXPECT_EQ(e.pressPosition, Screen(0, 0));
    EXPECT_EQ(e.position, Screen(0.05f, 0));
    EXPECT_EQ(e.pressTarget.Get(), engine().FindObject("Box"));
    EXPECT_EQ(e.currentHit.object.Get(), engine().FindObject("Box"));
    EXPECT_FALSE(e.dragging);
}

// One finger movement and the journal it should leave. eventSystemFields is JSON text added to the
// fields of the event system, hence its leading comma; when empty, the default threshold of ten
// applies.
struct ThresholdCase {
    const char* name;
    std::string eventSystemFields;
    float pixels;  // how far the finger moves right before it lifts
    std::vector<std::string> journal;
    friend void PrintTo(const ThresholdCase& c, std::ostream* os) { *os << c.name; }
};

class TouchThresholdTest : public TouchEventsTest, public ::testing::WithParamInterface<ThresholdCase> {};

TEST_P(TouchThresholdTest, DragBeginsOnceTheFingerIsThresholdPixelsFromItsPress) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")), GetParam().eventSystemFields);
    const engine::Vector2 press = Screen(0, 0);
    Down(press);
    Move({press.x + GetParam().pixels, press.y});
    Up({press.x + GetParam().pixels, press.y});
    EXPECT_EQ(TakeJournal(), GetParam().journal);
}

const std::vector<std::string> kTap{"box.Down", "box.Up", "box.Click"};
// The one move that reaches the threshold gives both BeginDrag and Drag, and a finger that dragged
// gets EndDrag in place of a click.
const std::vector<std::string> kDrag{"box.Down", "box.BeginDrag", "box.Drag", "box.Up", "box.EndDrag"};

INSTANTIATE_TEST_SUITE_P(Cases, TouchThresholdTest,
                         ::testing::Values(ThresholdCase{"just_short_of_ten", "", 9.9f, kTap},
                                           ThresholdCase{"ten", "", 10, kDrag},
                                           ThresholdCase{"just_short_of_a_set_thirty", R"(, "dragThreshold": 30)", 29.9f, kTap},
                                           ThresholdCase{"a_set_thirty", R"(, "dragThreshold": 30)", 30, kDrag}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchEventsTest, ReleaseComesBeforeEndDragAndTheDragFlagHoldsUntilTheEnd) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    Down(Screen(0, 0));
    Move(Screen(1, 0));
    Move(Screen(2, 0));
    Up(Screen(2, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down", "box.BeginDrag", "box.Drag", "box.Drag", "box.Up", "box.EndDrag"));
    EXPECT_TRUE(RecorderOn("Box").last.dragging) << "the end of the drag still reads as dragging";
    // The last move went from x = 1 to x = 2, which is 108 pixels, and the release at the same
    // point does not reset that delta.
    EXPECT_EQ(RecorderOn("Box").last.delta, engine::Vector2(108, 0));
}

TEST_F(TouchEventsTest, CancelledFingerGetsReleaseAndEndDragButNeverClick) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    Down(Screen(0, 0));
    // The finger is cancelled right where it pressed, which would have been a click had it been
    // lifted.
    Queue(engine::FingerEvent::Kind::Cancel, Screen(0, 0));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down", "box.Up"));
    // Pressing again after the cancel starts a new gesture, this time cancelled in the middle of a
    // drag.
    Down(Screen(0, 0));
    Move(Screen(1, 0));
    Queue(engine::FingerEvent::Kind::Cancel, Screen(1, 0));
    Step();
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down", "box.BeginDrag", "box.Drag", "box.Up", "box.EndDrag"));
}

TEST_F(TouchEventsTest, EachEventGoesToTheNearestHandlerOfItsKindAmongTheParents) {
    LoadObjects(R"({"name": "Body", "components": [{"type": "TouchRecorder", "label": "body"}], "children": [
        {"name": "Hand", "components": [{"type": "BoxCollider2D"}, {"type": "PressOnly", "label": "hand"}]}]})");
    // Only Hand has a collider, so it is what the finger hits. Its PressOnly takes Down, but for
    // the other kinds the search goes on to Body, which therefore gets Up without having had Down.
    Down(Screen(0, 0));
    Move(Screen(1, 0));
    Up(Screen(1, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("hand.Down", "body.BeginDrag", "body.Drag", "body.Up", "body.EndDrag"));
}

TEST_F(TouchEventsTest, LaterEventsKeepTheTargetsOfThePressWhenTheObjectLeavesItsParent) {
    LoadObjects(R"({"name": "Body", "components": [{"type": "TouchRecorder", "label": "body"}], "children": [
        {"name": "Hand", "components": [{"type": "BoxCollider2D"}]}]})");
    Down(Screen(0, 0));
    // From here on a search from Hand upwards would no longer find Body, so the later events
    // arrive only if their targets were settled at the press.
    engine().FindObject("Hand")->transform().SetParent(nullptr);
    Move(Screen(1, 0));
    Up(Screen(1, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("body.Down", "body.BeginDrag", "body.Drag", "body.Up", "body.EndDrag"));
}

// The ground is a large collider created first, with no renderer; the sprite stands on it.
struct GroundCase {
    const char* name;
    // JSON text placed after the collider in the ground's component list, with a leading comma
    // unless empty.
    std::string groundComponents;
    std::vector<std::string> tapOnBareGround;
    friend void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }
};

class TouchGroundTest : public TouchEventsTest, public ::testing::WithParamInterface<GroundCase> {};

TEST_P(TouchGroundTest, GroundWithoutRendererDoesNotTakeThePressOfASpriteAboveIt) {
    // The sprite is drawn far back, in Background at -100, and still wins, because a collider
    // without a renderer ranks behind whatever is drawn.
    LoadObjects(R"({"name": "Ground", "components": [{"type": "BoxCollider2D", "size": [20, 4]})" +
                GetParam().groundComponents + "]}," + Drawn("Sprite", 0, 0, "Background", -100, Recorder("sprite")));
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("sprite.Down", "sprite.Up", "sprite.Click"));
    // Five units to the right the finger is past the sprite but still on the ground, which is 20
    // wide.
    Down(Screen(5, 0));
    Up(Screen(5, 0));
    EXPECT_EQ(TakeJournal(), GetParam().tapOnBareGround);
}

INSTANTIATE_TEST_SUITE_P(Cases, TouchGroundTest,
                         ::testing::Values(GroundCase{"without_handler", "", {}},
                                           GroundCase{"with_handler", R"(, {"type": "TouchRecorder", "label": "ground"})",
                                                      {"ground.Down", "ground.Up", "ground.Click"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchEventsTest, FrontHitThatHandlesNothingLetsThePressThroughToTheNextHandler) {
    LoadObjects(Drawn("Back", 0, 0, "Default", 0, Recorder("back")) + "," + Drawn("Front", 0, 0, "Default", 9));
    Down(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("back.Down"));
    EXPECT_EQ(RecorderOn("Back").last.currentHit.object->name(), "Front") << "the current hit is the front-most one";
    // pressHit is the hit that supplied the handler, so the two differ when the front-most object
    // ignores the press.
    EXPECT_EQ(RecorderOn("Back").last.pressHit.object->name(), "Back");
}

TEST_F(TouchEventsTest, TwoFingersDragTwoObjectsAtOnce) {
    LoadObjects(Drawn("Left", -3, 0, "Default", 0, Recorder("left", true)) + "," +
                Drawn("Right", 3, 0, "Default", 0, Recorder("right", true)));
    // Both presses are queued before one Step, so they are handled in the same frame; the ids 1
    // and 2 keep the fingers apart.
    Queue(engine::FingerEvent::Kind::Down, Screen(-3, 0), 1);
    Queue(engine::FingerEvent::Kind::Down, Screen(3, 0), 2);
    Step();
    for (int i = 1; i <= 4; ++i) {
        // Each move is half a unit, 54 pixels, so the first already starts the drag and four moves
        // give four Drag entries, ending at y = 2 and y = -2.
        Queue(engine::FingerEvent::Kind::Move, Screen(-3, i * 0.5f), 1);
        Queue(engine::FingerEvent::Kind::Move, Screen(3, -i * 0.5f), 2);
        Step();
    }
    Queue(engine::FingerEvent::Kind::Up, Screen(-3, 2), 1);
    Step();
    EXPECT_EQ(engine().FindObject("Left")->transform().position(), engine::Vector3(-3, 2, 0));
    EXPECT_TRUE(engine().FindObject("Right")->GetComponent<test::TouchRecorder>()->last.dragging) << "still held";
    Queue(engine::FingerEvent::Kind::Up, Screen(3, -2), 2);
    Step();
    EXPECT_EQ(engine().FindObject("Right")->transform().position(), engine::Vector3(3, -2, 0));
    // Counts entries instead of comparing the whole journal, so it does not matter how the calls
    // of the two fingers interleave.
    const auto count = [](const std::string& entry) {
        return std::count(test::TouchJournal().begin(), test::TouchJournal().end(), entry);
    };
    for (const std::string label : {"left", "right"}) {
        EXPECT_EQ(count(label + ".Down"), 1);
        EXPECT_EQ(count(label + ".BeginDrag"), 1);
        EXPECT_EQ(count(label + ".Drag"), 4);
        EXPECT_EQ(count(label + ".Up"), 1);
        EXPECT_EQ(count(label + ".EndDrag"), 1);
        EXPECT_EQ(count(label + ".Click"), 0);
    }
    EXPECT_EQ(RecorderOn("Left").last.fingerId, 1);
    EXPECT_EQ(RecorderOn("Right").last.fingerId, 2);
}

TEST_F(TouchEventsTest, PressTargetDestroyedMidDragGetsNothingMore) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    Down(Screen(0, 0));
    // The object goes away while the finger is down, and not even Up or EndDrag may follow.
    engine().Destroy(engine().FindObject("Box"));
    Move(Screen(1, 0));
    Up(Screen(1, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down"));
}

TEST_F(TouchEventsTest, WithoutAnEventSystemAPressGoesNowhere) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")), R"(, "enabled": false)");
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty());
}

TEST_F(TouchEventsTest, LaterEventSystemWaitsUntilTheCurrentOneIsDisabled) {
    LoadObjects(Drawn("Box", 0, 0, "Default", 0, Recorder("box")));
    LoadSceneText("Second", R"({"objects": [{"name": "OtherEvents", "components": [{"type": "EventSystem", "eventMask": ["Holder"]}]}]})");
    EXPECT_TRUE(engine::Log::Contains("Event system OtherEvents waits: Events is current"));
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("box.Down", "box.Up", "box.Click"));
    // Makes way for OtherEvents, which becomes current and whose mask leaves out the layer of the
    // box.
    engine().FindObject("Events")->SetActive(false);
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ::testing::IsEmpty()) << "the second event system lets only the Holder layer through";
}

}  // namespace

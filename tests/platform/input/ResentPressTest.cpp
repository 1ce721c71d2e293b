/*
 * Checks that a handler can pass a press on to another object and have the rest of the finger's
 * events reach that object through it. Forwarder receives the events from the event system, writes
 * them down and repeats them with ExecuteEvent on the object chosen at the press. The finger
 * itself stays bound to the object it hit, so the second object hears of it only through the
 * first. The last test covers ExecuteEvent and FindEventHandler by themselves.
 */
#include <gmock/gmock.h>

#include "platform/input/EventSystem.h"
#include "platform/input/PointerDispatch.h"
#include "tests/platform/input/TouchTestSupport.h"

namespace {

using ::testing::ElementsAre;
using test::Drawn;
using test::Recorder;

// Handles a press the way the game's draggable objects do: looks at every hit under the press
// position, re-sends a new press to the lowest other recorder on the screen, and passes each
// later event of the finger on to it.
class Forwarder : public test::TouchRecorder {
public:
    void OnPointerDown(engine::PointerEventData& e) override {
        Write("Down", e);
        // Clears the target of an earlier press, which would otherwise go on receiving events when
        // this press finds no other recorder.
        forwardTo_ = nullptr;
        const engine::TouchHit* best = nullptr;
        // best points into this list, so it has to stay alive until the press is sent.
        const auto hits = engine::EventSystem::current()->RaycastAll(e.pressPosition);
        for (const engine::TouchHit& hit : hits) {
            if (&*hit.object == &object() || !hit.object->GetComponent<test::TouchRecorder>()) continue;
            // The comparison is strict, so of two equally low objects the one nearer the front is
            // kept.
            if (!best || hit.object->transform().position().y < best->object->transform().position().y) best = &hit;
        }
        if (!best) return;
        forwardTo_ = best->object;
        // The new press carries the chosen hit, so the receiver sees itself as the current hit.
        // Later events pass on the finger's own data instead.
        auto press = engine::PointerEventData::NewPress(e.fingerId, e.pressPosition, e.pressPosition, *best);
        engine::ExecuteEvent(*forwardTo_, engine::PointerEvent::Down, press);
    }
    void OnPointerUp(engine::PointerEventData& e) override { Pass("Up", engine::PointerEvent::Up, e); }
    void OnPointerClick(engine::PointerEventData& e) override { Pass("Click", engine::PointerEvent::Click, e); }
    void OnBeginDrag(engine::PointerEventData& e) override { Pass("BeginDrag", engine::PointerEvent::BeginDrag, e); }
    void OnDrag(engine::PointerEventData& e) override { Pass("Drag", engine::PointerEvent::Drag, e); }
    void OnEndDrag(engine::PointerEventData& e) override { Pass("EndDrag", engine::PointerEvent::EndDrag, e); }

private:
    void Pass(const char* call, engine::PointerEvent kind, engine::PointerEventData& e) {
        // Writing first puts the forwarder's entry ahead of the receiver's in the journal.
        Write(call, e);
        if (forwardTo_) engine::ExecuteEvent(*forwardTo_, kind, e);
    }
    engine::Ref<engine::Object> forwardTo_;
};

class TouchResentPressTest : public test::TouchTest {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        TouchTest::RegisterComponents(registry);
        registry.Register<Forwarder>("Forwarder", engine::FieldList<Forwarder>().Add("label", &Forwarder::label));
    }
    // The forwarder is drawn in front and stands higher; the recorder behind it stands lower.
    void LoadPair() {
        // Both objects cover world (0, 0). Order 10 gives Front the press, and Back is the other
        // recorder it finds there.
        LoadObjects(Drawn("Front", 0, 0.5f, "Default", 10, R"(, {"type": "Forwarder", "label": "front"})") + "," +
                    Drawn("Back", 0, -0.5f, "Default", 0, Recorder("back")));
    }
    const engine::PointerEventData& BackEvent() {
        return engine().FindObject("Back")->GetComponent<test::TouchRecorder>()->last;
    }
};

TEST_F(TouchResentPressTest, ResentTargetGetsEveryLaterEventOnceThroughTheObjectThePressHit) {
    LoadPair();
    Down(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("front.Down", "back.Down"));
    EXPECT_EQ(BackEvent().position, Screen(0, 0));
    EXPECT_EQ(BackEvent().currentHit.object->name(), "Back");
    Move(Screen(1, 0));
    Move(Screen(2, 0));
    Up(Screen(2, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("front.BeginDrag", "back.BeginDrag", "front.Drag", "back.Drag", "front.Drag",
                                           "back.Drag", "front.Up", "back.Up", "front.EndDrag", "back.EndDrag"));
    EXPECT_EQ(BackEvent().pressTarget->name(), "Front") << "the finger's press still belongs to the object it hit";
}

TEST_F(TouchResentPressTest, ResentTapIsClickedOnceThroughTheObjectThePressHit) {
    LoadPair();
    Down(Screen(0, 0));
    Up(Screen(0, 0));
    EXPECT_THAT(TakeJournal(), ElementsAre("front.Down", "back.Down", "front.Up", "back.Up", "front.Click", "back.Click"));
}

TEST_F(TouchResentPressTest, SendingReachesOnlyTheTargetObjectNotItsParents) {
    LoadObjects(R"({"name": "Body", "components": [{"type": "TouchRecorder", "label": "body"}], "children": [
        {"name": "Hand", "components": [{"type": "PressOnly", "label": "hand"}]}]})");
    engine::Object& hand = *engine().FindObject("Hand");
    auto press = engine::PointerEventData::NewPress(0, Screen(0, 0), Screen(0, 0), {});
    EXPECT_TRUE(engine::ExecuteEvent(hand, engine::PointerEvent::Down, press));
    // Hand handles presses but not drags. ExecuteEvent does not go up to Body and returns false,
    // while FindEventHandler does search the parents.
    EXPECT_FALSE(engine::ExecuteEvent(hand, engine::PointerEvent::Drag, press));
    EXPECT_THAT(TakeJournal(), ElementsAre("hand.Down"));
    EXPECT_EQ(engine::FindEventHandler(hand, engine::PointerEvent::Drag), engine().FindObject("Body"));
}

}  // namespace

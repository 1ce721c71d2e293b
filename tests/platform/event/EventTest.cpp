/*
 * Exercises an event whose handlers are subscribed under an owner pointer, called in order by
 * Raise and removed by owner. The first tests use the addresses of local ints as owners, and two
 * of them change the subscriptions from inside a running handler. The fixture tests use a
 * component as owner, whose subscription ends by Unsubscribe or with the component itself, once
 * the frame in which its object was destroyed is over. Handlers report by appending text to a
 * Calls list that the test then compares.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "platform/event/Event.h"
#include "tests/support/EngineFixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Calls = std::vector<std::string>;
using Announcement = engine::Event<int, const std::string&>;

// Each handler writes its name and what it was given.
Announcement::Handler Writer(Calls& calls, std::string name) {
    // calls is captured by reference, so the list has to outlive any raise that reaches the
    // handler; name is copied. Writer(calls, "first") raised with 7 and "go" appends "first 7 go".
    return [&calls, name](int n, const std::string& text) { calls.push_back(name + " " + std::to_string(n) + " " + text); };
}

// Game components often implement a handler interface too; here it is the first base, so the
// component does not start at the object's own address.
struct TouchHandler {
    virtual ~TouchHandler() = default;
    virtual void OnTouch() {}
};

class Listener : public TouchHandler, public engine::Component {
public:
    Calls calls;
    void Listen(Announcement& event) { event.Subscribe(this, Writer(calls, "listener")); }
    void Leave(Announcement& event) { event.Unsubscribe(this); }
};

TEST(EventTest, HandlersAreCalledInSubscriptionOrderWithTheRaisedArguments) {
    Announcement event;
    EXPECT_TRUE(event.empty());
    event.Raise(0, "nobody listens");

    Calls calls;
    int x = 0, y = 0, z = 0;
    // The owners subscribe as z, x, y, unlike the order of their declaration, so the expected
    // order follows from the calls to Subscribe alone.
    event.Subscribe(&z, Writer(calls, "first"));
    event.Subscribe(&x, Writer(calls, "second"));
    event.Subscribe(&y, Writer(calls, "third"));
    EXPECT_FALSE(event.empty());
    EXPECT_EQ(event.count(), 3u);
    event.Raise(7, "go");
    event.Raise(8, "again");
    EXPECT_THAT(calls, ElementsAre("first 7 go", "second 7 go", "third 7 go", "first 8 again", "second 8 again",
                                   "third 8 again"));
}

TEST(EventTest, HandlerRemovedDuringARaiseIsSkippedInThatRaise) {
    Announcement event;
    Calls calls;
    int first = 0, second = 0, third = 0;
    event.Subscribe(&first, [&](int, const std::string&) {
        calls.push_back("first");
        // The third handler is still waiting for its turn when the first removes it, so it must be
        // passed over although the raise began with three.
        event.Unsubscribe(&third);
    });
    event.Subscribe(&second, Writer(calls, "second"));
    event.Subscribe(&third, Writer(calls, "third"));
    event.Raise(1, "once");
    EXPECT_THAT(calls, ElementsAre("first", "second 1 once"));
    EXPECT_EQ(event.count(), 2u);
}

TEST(EventTest, HandlerAddedDuringARaiseIsCalledFromTheNextRaiseOn) {
    Announcement event;
    Calls calls;
    int first = 0, late = 0;
    bool added = false;
    event.Subscribe(&first, [&](int n, const std::string&) {
        calls.push_back("first " + std::to_string(n));
        // exchange returns the old flag: false in raise 1, which subscribes the late handler, and
        // true in raise 2, so it is added once.
        if (!std::exchange(added, true)) event.Subscribe(&late, Writer(calls, "late"));
    });
    event.Raise(1, "a");
    event.Raise(2, "b");
    EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "late 2 b"));
}

TEST(EventTest, UnsubscribeRemovesEveryHandlerOfThatOwnerAndNoOther) {
    Announcement event;
    Calls calls;
    int owner = 0, other = 0;
    event.Subscribe(&owner, Writer(calls, "owner's first"));
    event.Subscribe(&other, Writer(calls, "other"));
    event.Subscribe(&owner, Writer(calls, "owner's second"));
    event.Unsubscribe(&owner);
    event.Raise(3, "left");
    EXPECT_THAT(calls, ElementsAre("other 3 left"));
    EXPECT_EQ(event.count(), 1u);
}

class EventOwnerTest : public test::EngineFixture {};

TEST_F(EventOwnerTest, ComponentThatLeavesIsNoLongerCalled) {
    Announcement event;
    auto* listener = engine().CreateObject("Ear")->AddComponent<Listener>();
    listener->Listen(event);
    listener->Leave(event);
    event.Raise(1, "after leaving");
    EXPECT_THAT(listener->calls, IsEmpty());
    EXPECT_TRUE(event.empty());
}

TEST_F(EventOwnerTest, HandlerOwnedByAComponentIsDroppedOnceItsObjectIsDestroyed) {
    Announcement event;
    engine::Object* ear = engine().CreateObject("Ear");
    ear->AddComponent<Listener>()->Listen(event);
    Calls survivorCalls;
    int survivor = 0;
    event.Subscribe(&survivor, Writer(survivorCalls, "survivor"));
    // Taken while the component exists, so that the test can still ask about it after the object
    // is gone.
    const engine::Ref<Listener> listener = ear->GetComponent<Listener>();

    engine().Destroy(ear);
    // Destroy takes effect in Step, so this raise still reaches the listener.
    event.Raise(1, "before the frame ends");
    EXPECT_THAT(listener->calls, ElementsAre("listener 1 before the frame ends"));
    Step();
    ASSERT_TRUE(listener.IsDestroyed());
    EXPECT_EQ(event.count(), 1u);
    event.Raise(2, "after");
    EXPECT_THAT(survivorCalls, ElementsAre("survivor 1 before the frame ends", "survivor 2 after"));
}

}  // namespace

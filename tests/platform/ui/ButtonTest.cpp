/*
 * Loads a button whose click actions are bound in scene data and checks what a click does. The
 * actions are methods of a small recording component, registered by name so that the scene text
 * can refer to them; each call adds a line to a shared list, which the tests compare in order.
 * Disabled and non-interactable buttons, an unknown action and an argument of the wrong type are
 * covered too.
 */
#include <gmock/gmock.h>

#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "tests/support/EngineFixture.h"

namespace {

// Records the actions scene bindings run on it.
class Counter : public engine::Component {
public:
    // The list is static because the scene creates the component, so tests can read the calls
    // without finding that instance.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void Add(int n) { Calls().push_back("Add " + std::to_string(n)); }
    void Say(const std::string& text) { Calls().push_back("Say " + text); }
    void Poke() { Calls().push_back("Poke"); }
};

class ButtonTest : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The list outlives each test, so without this a test would also see the calls of those
        // before it.
        Counter::Calls().clear();
    }
    void RegisterComponents(engine::ComponentRegistry& registry) override {
        registry.Register<Counter>("Counter", engine::FieldList<Counter>());
        // The method's parameter type decides which argument a binding may carry: a number for
        // Add, text for Say, none for Poke.
        engine::NamedActions::Register<Counter>("Add", &Counter::Add);
        engine::NamedActions::Register<Counter>("Say", &Counter::Say);
        engine::NamedActions::Register<Counter>("Poke", &Counter::Poke);
    }
    // The fields are spliced into the Button object as raw JSON. The bindings find the recording
    // object by its name, "Target".
    engine::Button* LoadButton(const std::string& fields) {
        LoadSceneText("Ui", R"({"objects": [{"name": "Target", "components": [{"type": "Counter"}]},
            {"name": "Press", "components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", )" + fields +
                                "}]}]}");
        return engine().FindObject("Press")->GetComponent<engine::Button>();
    }
};

constexpr const char* kBindings = R"("onClick": [
    {"target": "Target", "action": "Add", "argument": 3},
    {"target": "Target", "action": "Say", "argument": "hello"},
    {"target": "Target", "action": "Poke"}])";

TEST_F(ButtonTest, ClickRunsTheBoundActionsInOrderWithTheirArguments) {
    engine::Button* button = LoadButton(kBindings);
    int raised = 0;
    button->clicked.Subscribe(this, [&] { ++raised; });
    EXPECT_TRUE(button->Click());
    EXPECT_THAT(Counter::Calls(), ::testing::ElementsAre("Add 3", "Say hello", "Poke"));
    EXPECT_EQ(raised, 1);
    // The handler refers to a local variable, so it is removed before that variable goes out of
    // scope.
    button->clicked.Unsubscribe(this);
}

TEST_F(ButtonTest, InertButtonIgnoresClicksAndLooksInert) {
    engine::Button* button = LoadButton(std::string(R"("interactable": false, )") + kBindings);
    EXPECT_FALSE(button->Click());
    EXPECT_THAT(Counter::Calls(), ::testing::IsEmpty());
    const auto* image = button->GetComponent<engine::Image>();
    EXPECT_EQ(image->drawnColor(), button->disabledColor);
    button->interactable = true;
    // No step runs after the flag changes, so the drawn colour has to follow the button's current
    // state at once.
    EXPECT_EQ(image->drawnColor(), button->normalColor);
    EXPECT_TRUE(button->Click());
}

TEST_F(ButtonTest, DisabledButtonIgnoresClicks) {
    engine::Button* button = LoadButton(kBindings);
    button->SetEnabled(false);
    EXPECT_FALSE(button->Click());
    EXPECT_THAT(Counter::Calls(), ::testing::IsEmpty());
}

TEST_F(ButtonTest, UnknownActionIsAWarningAndTheOthersStillRun) {
    engine::Button* button =
        LoadButton(R"("onClick": [{"target": "Target", "action": "Fly"}, {"target": "Target", "action": "Poke"}])");
    // The unknown action comes first in the list, so "Poke" shows that the failed lookup did not
    // end the run.
    button->Click();
    EXPECT_TRUE(engine::Log::Contains("no component of Target has the action Fly"));
    EXPECT_THAT(Counter::Calls(), ::testing::ElementsAre("Poke"));
}

TEST_F(ButtonTest, ArgumentOfAnotherTypeIsALoadError) {
    // An array is neither a number nor text. There is no click here: loading alone has to report
    // the field.
    LoadButton(R"("onClick": [{"target": "Target", "action": "Add", "argument": [1]}])");
    EXPECT_TRUE(engine::Log::Contains("field argument"));
}

}  // namespace

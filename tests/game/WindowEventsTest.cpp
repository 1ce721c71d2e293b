/*
 * Feeds hand-made SDL events to WindowEvents and checks what the engine makes of them: pause and
 * focus calls, the back key, and touches in picture pixels. SetUp loads a scene whose one
 * component logs the application notifications, then builds the mapping on the fixture's engine
 * and gives it a layout. Apart from the quit test, the tests go through Send, which hands over a
 * batch of events and runs one frame. They then read the engine's state or the logged calls.
 */
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "game/WindowEvents.h"
#include "platform/input/Touch.h"
#include "platform/scene/ComponentRegistry.h"
#include "tests/support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using Phase = engine::Touch::Phase;

// Writes the application pause and focus notifications it gets.
class AppRecorder : public engine::Component {
public:
    // One static list serves all instances and outlives a single test, so SetUp has to clear it;
    // otherwise a test would also see the calls logged by the one before.
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    void OnApplicationPause(bool paused) override { Calls().push_back(paused ? "pause" : "resume"); }
    void OnApplicationFocus(bool focused) override { Calls().push_back(focused ? "focus" : "blur"); }
};

// A 1280x900 window: its 1280x720 picture lies between bars of 90.
class WindowEventsTest : public test::EngineFixture {
protected:
    void RegisterComponents(engine::ComponentRegistry& registry) override { registry.Register<AppRecorder>("AppRecorder"); }
    void SetUp() override {
        EngineFixture::SetUp();
        AppRecorder::Calls().clear();
        LoadSceneText("Room", R"({"objects": [{"name": "Recorder", "components": [{"type": "AppRecorder"}]}]})");
        events.emplace(engine());
        // Pointer positions are worked out from this layout, so it has to be in place before the
        // first event is sent.
        events->SetLayout(LayoutWindow(1280, 900, 1280, 900));
    }

    static SDL_Event Window(SDL_WindowEventID id) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, SDL_Scancode scancode, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = scancode;
        e.key.repeat = repeat;
        return e;
    }
    // SDL puts SDL_TOUCH_MOUSEID into which when it made the mouse event from a touch; the default
    // of 0 stands for a real mouse.
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.which = which;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
    static SDL_Event Motion(int x, int y, Uint32 state, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.state = state;
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
        return e;
    }
    // SDL gives finger positions as fractions of the whole window, bars included, and not in
    // pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID device = 3) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = device;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Hands the events to the window's mapping and runs the frame that takes them.
    void Send(std::initializer_list<SDL_Event> list) {
        for (const SDL_Event& e : list) EXPECT_FALSE(events->Handle(e)) << "only the quit event closes";
        Step();
    }
    // ElementsAre compares whole entries, so this needs an equality that covers finger, phase and
    // position.
    struct Seen {
        engine::FingerId finger;
        Phase phase;
        engine::Vector2 at;
        bool operator==(const Seen&) const = default;
    };
    static std::vector<Seen> Touches() {
        std::vector<Seen> seen;
        for (int i = 0; i < engine::Input::touchCount(); ++i) {
            const engine::Touch t = engine::Input::GetTouch(i);
            seen.push_back({t.fingerId, t.phase, t.position});
        }
        return seen;
    }

    // Stays empty until SetUp builds it, because it needs the engine that the base SetUp prepares.
    std::optional<WindowEvents> events;
};

TEST_F(WindowEventsTest, QuitClosesTheGame) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_TRUE(events->Handle(quit));
}

TEST_F(WindowEventsTest, WindowStatesAreTheApplicationPauseAndFocus) {
    Send({Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
    Send({Window(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_TRUE(engine().isApplicationPaused());
    Send({Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED)});
    EXPECT_FALSE(engine().isApplicationPaused());
    // Restoring a window that is not paused, resizing it and asking it to close add no call. Send
    // also checks that the close request does not end the game; only SDL_QUIT does.
    Send({Window(SDL_WINDOWEVENT_RESTORED), Window(SDL_WINDOWEVENT_RESIZED), Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_THAT(AppRecorder::Calls(), ElementsAre("blur", "focus", "pause", "resume")) << "a second minimise is no second pause";
}

TEST_F(WindowEventsTest, EscapeAndTheBackButtonAreTheBackKey) {
    struct Case {
        SDL_Event key;
        bool back;
    };
    // The repeat case follows two real presses, so its false also shows that an earlier press does
    // not last into the next frame.
    for (const Case& c : {
             Case{Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), true},
             Case{Key(SDLK_AC_BACK, SDL_SCANCODE_AC_BACK), true},
             Case{Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, true), false},  // held down: one press only
             Case{Key(SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), false},
         }) {
        Send({c.key});
        EXPECT_EQ(engine().keys().GetKeyDown(engine::Keys::Key::Back), c.back) << c.key.key.keysym.sym;
    }
}

// Window y runs down and picture y runs up. A press at y 170 is 170 - 90 = 80 below the top of the
// picture, so 720 - 80 = 640 from its bottom; y 400 gives 720 - 310 = 410.
TEST_F(WindowEventsTest, TheLeftMouseButtonIsFingerZeroInPicturePixels) {
    Send({Button(SDL_MOUSEBUTTONDOWN, 80, 170)});
    EXPECT_THAT(Touches(), ElementsAre(Seen{0, Phase::Began, {80, 640}}));
    Send({Motion(300, 400, SDL_BUTTON_LMASK)});
    EXPECT_THAT(Touches(), ElementsAre(Seen{0, Phase::Moved, {300, 410}}));
    Send({Button(SDL_MOUSEBUTTONUP, 300, 400)});
    EXPECT_THAT(Touches(), ElementsAre(Seen{0, Phase::Ended, {300, 410}}));
}

// The shift by one keeps 0 free for the mouse. Fractions are scaled by the window first: 0.1 of
// 900 is 90, the top edge of the picture, so y becomes 720, and 0.0625 of 1280 is x 80.
TEST_F(WindowEventsTest, TouchFingersAreSdlIdsPlusOne) {
    Send({Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 7, 0.0625f, 0.1f)});
    EXPECT_THAT(Touches(), ElementsAre(Seen{1, Phase::Began, {640, 360}}, Seen{8, Phase::Began, {80, 720}}));
    // Finger 7 moves before finger 0 lifts, yet finger 1 is still listed first: the touches do not
    // follow the order of the events.
    Send({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f), Finger(SDL_FINGERUP, 0, 0.5f, 0.5f)});
    EXPECT_THAT(Touches(), ElementsAre(Seen{1, Phase::Ended, {640, 360}}, Seen{8, Phase::Moved, {320, 360}}));
}

TEST_F(WindowEventsTest, EventsThatAreNoFingerOfTheirOwnMoveNothing) {
    struct Case {
        const char* what;
        SDL_Event event;
    };
    for (const Case& c : {
             Case{"the right button", Button(SDL_MOUSEBUTTONDOWN, 80, 170, SDL_BUTTON_RIGHT)},
             Case{"a move with no button down", Motion(80, 170, 0)},
             Case{"a touch's copy as a mouse press", Button(SDL_MOUSEBUTTONDOWN, 80, 170, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
             Case{"a touch's copy as a mouse move", Motion(80, 170, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID)},
             Case{"the mouse's copy as a touch", Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
         }) {
        // The cases share one engine, so a touch wrongly begun by one of them could also show up
        // in those after it.
        Send({c.event});
        EXPECT_THAT(Touches(), ::testing::IsEmpty()) << c.what;
    }
}

}  // namespace

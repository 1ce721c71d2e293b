/*
 * Sorts SDL events by type and turns the ones the game uses into engine calls. Mouse and touch
 * meet in one queue of finger events, with positions converted to screen points through the stored
 * layout, so SetLayout has to be called before pointer events and again whenever the window
 * changes. Only a quit event makes Handle return true.
 */
#include "game/WindowEvents.h"

#include "platform/input/FingerEvent.h"

namespace {
using Kind = engine::FingerEvent::Kind;
}  // namespace

bool WindowEvents::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_QUIT: return true;
        case SDL_WINDOWEVENT: HandleWindowEvent(e.window); break;
        case SDL_KEYDOWN: HandleKey(e.key); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: HandleMouse(e); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: HandleFinger(e.tfinger); break;
        default: break;
    }
    return false;
}

void WindowEvents::HandleWindowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetApplicationFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SetApplicationFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: engine_.SetApplicationPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED: engine_.SetApplicationPaused(false); break;
        default: break;
    }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& e) {
    // Key repeats are dropped, so holding Escape down counts as one press.
    if (!e.repeat && (e.keysym.sym == SDLK_ESCAPE || e.keysym.scancode == SDL_SCANCODE_AC_BACK))
        engine_.keys().Press(engine::Keys::Key::Back);
}

// A touch screen's fingers also arrive as mouse events from SDL_TOUCH_MOUSEID: those are left out,
// so one finger never drives finger 0 as well as its own.
void WindowEvents::HandleMouse(const SDL_Event& e) {
    auto queue = [&](Kind kind, int x, int y) {
        engine::QueueFingerEvent(engine_, {kind, 0, WindowToScreen(layout_, static_cast<float>(x), static_cast<float>(y))});
    };
    if (e.type == SDL_MOUSEMOTION) {
        // `state` is the mask of buttons held during the motion, so moving the mouse without the
        // left button queues nothing.
        if (e.motion.which != SDL_TOUCH_MOUSEID && (e.motion.state & SDL_BUTTON_LMASK)) queue(Kind::Move, e.motion.x, e.motion.y);
        return;
    }
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    // Positions are not clamped: a press or release in the letterbox is queued too, with a point
    // outside the picture.
    queue(e.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, e.button.x, e.button.y);
}

// Touches SDL makes from the mouse (SDL_MOUSE_TOUCHID) are left out for the same reason.
void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& e) {
    if (e.touchId == SDL_MOUSE_TOUCHID) return;
    const Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    // SDL gives finger positions as fractions of the window, so they are scaled to window
    // coordinates first: 0.5 in a window 1280 wide becomes 640.
    const float x = e.x * layout_.window.width, y = e.y * layout_.window.height;
    // The added 1 keeps id 0 for the mouse: SDL's finger 0 becomes finger 1.
    engine::QueueFingerEvent(engine_, {kind, static_cast<engine::FingerId>(e.fingerId) + 1, WindowToScreen(layout_, x, y)});
}

#pragma once
#include <SDL.h>

#include "game/WindowLayout.h"
#include "platform/app/Engine.h"

// Hands the window's events to the engine: minimise and restore are the application pause and
// resume, focus changes are focus notifications, Escape and the platform back button are the back
// key, the mouse's left button is finger 0 and touch fingers are SDL's ids plus 1.
class WindowEvents {
public:
    explicit WindowEvents(engine::Engine& engine) : engine_(engine) {}

    // Where the picture lies in the window, for mouse and finger positions.
    void SetLayout(const WindowLayout& layout) { layout_ = layout; }

    // Handles one event; true when it asks the game to close (the window's close button, or a
    // SIGINT or SIGTERM, which SDL turns into the same quit event).
    bool Handle(const SDL_Event& e);

private:
    void HandleWindowEvent(const SDL_WindowEvent& e);
    void HandleKey(const SDL_KeyboardEvent& e);
    void HandleMouse(const SDL_Event& e);
    void HandleFinger(const SDL_TouchFingerEvent& e);

    engine::Engine& engine_;
    WindowLayout layout_;
};

#include "game/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/GameClose.h"
#include "game/GameEngine.h"
#include "game/WindowEvents.h"
#include "game/WindowLayout.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/RenderService.h"

namespace {
// A frame never passes more game time than this, however long the machine stalled.
constexpr double kLongestFrame = 0.1;
constexpr const char* kTitle = "Tuftkins";

// Set before SDL starts: the program's name for the desktop and the sound server, and the mouse
// never turned into a touch (fingers made from the mouse would drive a second finger).
void SetHints() {
    SDL_SetHint(SDL_HINT_APP_NAME, kTitle);
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
}

// The resizable window: the game's picture drawn at the size of its letterbox (up to the
// reference size), so the window shows exactly what a headless run of that size draws.
class Window {
public:
    bool Open() {
        window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        return renderer_ != nullptr;
    }

    ~Window() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    // Where the picture lies now; empty while the window is minimised.
    WindowLayout Layout() const {
        int w = 0, h = 0, ow = 0, oh = 0;
        SDL_GetWindowSize(window_, &w, &h);
        if (SDL_GetRendererOutputSize(renderer_, &ow, &oh) != 0) ow = oh = 0;
        return LayoutWindow(w, h, ow, oh);
    }

    // Shows the frame numbered `number` (the render service's count of drawn frames). A frame
    // already shown is neither uploaded nor presented again, unless the window needs repainting.
    // False, with the error logged, when the picture cannot be shown.
    bool Show(const engine::FrameBuffer& frame, std::uint64_t number, const WindowLayout& layout) {
        if (number == uploaded_ && !repaint_) return true;
        if (!FitTexture(frame.width, frame.height)) return false;
        if (number != uploaded_) SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
        uploaded_ = number;
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect target{layout.onOutput.x, layout.onOutput.y, layout.onOutput.width, layout.onOutput.height};
        SDL_RenderCopy(renderer_, texture_, nullptr, &target);
        SDL_RenderPresent(renderer_);
        repaint_ = false;
        return true;
    }
    // The window was uncovered, resized, restored or otherwise changed: what it showed may be gone.
    void Repaint() { repaint_ = true; }

private:
    bool FitTexture(int width, int height) {
        if (texture_ && width == textureWidth_ && height == textureHeight_) return true;
        if (texture_) SDL_DestroyTexture(texture_);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, width, height);
        textureWidth_ = width;
        textureHeight_ = height;
        uploaded_ = 0;
        if (!texture_) engine::Log::Error(std::string("The window cannot show the picture: ") + SDL_GetError());
        return texture_ != nullptr;
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int textureWidth_ = 0, textureHeight_ = 0;
    // The number of the frame the texture holds (0: none), and whether the window needs it shown again.
    std::uint64_t uploaded_ = 0;
    bool repaint_ = true;
};

// Handles the waiting events up to the first that asks to close; true when one did. A resized
// window's layout holds from the event on.
bool HandleEvents(WindowEvents& events, Window& window) {
    events.SetLayout(window.Layout());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_WINDOWEVENT) {
            events.SetLayout(window.Layout());
            window.Repaint();
        }
        if (events.Handle(e)) return true;
    }
    return false;
}

// Frames at the target rate until the window is closed or the game quits, then the close. False
// when the window could not show the picture (the game closes all the same, its stores done).
bool Play(engine::Engine& engine, Window& window) {
    WindowEvents events(engine);
    auto* render = engine.GetService<engine::RenderService>();
    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 last = SDL_GetPerformanceCounter();
    while (true) {
        if (HandleEvents(events, window) || engine.app().quitRequested()) break;
        const WindowLayout layout = window.Layout();
        const Uint64 now = SDL_GetPerformanceCounter();
        const double elapsed = static_cast<double>(now - last) / ticksPerSecond;
        last = now;
        if (IsShown(layout)) engine.screen() = layout.picture;
        engine.Step(std::min(kLongestFrame, elapsed), elapsed);
        if (IsShown(layout) && !engine.isApplicationPaused() &&
            !window.Show(render->DrawFrame(), render->framesDrawn(), layout)) {
            CloseGame(engine);
            return false;
        }
        const double frameTime = 1.0 / engine.app().targetFrameRate();
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
        if (spent < frameTime) SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000));
    }
    CloseGame(engine);
    return true;
}
}  // namespace

bool DisplayAvailable() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    if (!(x11 && *x11) && !(wayland && *wayland)) return false;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return true;
}

int RunWindow(const CommandLine& options) {
    SetHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        engine::Log::Error(std::string("The window could not open: ") + SDL_GetError());
        return 1;
    }
    int code = 0;
    {
        const auto owned = MakeGameEngine(options, false, {kReferenceWidth, kReferenceHeight});
        engine::Engine& engine = *owned;
        Window window;
        if (!engine.scenes().Exists(options.scene)) {
            engine::Log::Error("Scene not found: " + engine::ShownText(options.scene));
            code = 1;
        } else if (!window.Open()) {
            engine::Log::Error(std::string("The window could not open: ") + SDL_GetError());
            code = 1;
        } else {
            engine.scenes().LoadScene(options.scene);
            if (!Play(engine, window)) code = 1;
        }
    }
    SDL_Quit();
    return code;
}

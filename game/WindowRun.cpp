#include "game/WindowRun.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "game/GameEngine.h"
#include "platform/input/FingerEvent.h"
#include "platform/render/RenderService.h"

namespace {
// The game's picture: the landscape reference resolution, letterboxed into the window.
constexpr int kReferenceWidth = 1920;
constexpr int kReferenceHeight = 1080;
// A frame never passes more game time than this, however long the machine stalled.
constexpr double kLongestFrame = 0.1;

class Window {
public:
    bool Open() {
        window_ = SDL_CreateWindow("Tuftkins", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) return false;
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return false;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        SDL_RenderSetLogicalSize(renderer_, kReferenceWidth, kReferenceHeight);
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, kReferenceWidth,
                                     kReferenceHeight);
        return texture_ != nullptr;
    }

    ~Window() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
    }

    void Show(const engine::FrameBuffer& frame) {
        SDL_UpdateTexture(texture_, nullptr, frame.rgba.data(), frame.width * 4);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
        SDL_RenderPresent(renderer_);
    }

    // A point given in fractions of the window, as game screen pixels.
    engine::Vector2 FromWindowFraction(float fx, float fy) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const float scale = std::min(w / static_cast<float>(kReferenceWidth), h / static_cast<float>(kReferenceHeight));
        const float left = (w - kReferenceWidth * scale) / 2, top = (h - kReferenceHeight * scale) / 2;
        return {(fx * w - left) / scale, kReferenceHeight - (fy * h - top) / scale};
    }

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

class WindowDriver {
public:
    WindowDriver(engine::Engine& engine, Window& window) : engine_(engine), window_(window) {}

    // False once the window was closed.
    bool HandleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) return false;
            if (e.type == SDL_KEYDOWN && !e.key.repeat &&
                (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK))
                engine_.keys().Press(engine::Keys::Key::Back);
            if (e.type == SDL_WINDOWEVENT) HandleWindowEvent(e.window);
            QueueFinger(e);
        }
        return true;
    }

private:
    void HandleWindowEvent(const SDL_WindowEvent& e) {
        switch (e.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: engine_.SetApplicationFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: engine_.SetApplicationFocus(false); break;
            case SDL_WINDOWEVENT_MINIMIZED: engine_.SetApplicationPaused(true); break;
            case SDL_WINDOWEVENT_RESTORED: engine_.SetApplicationPaused(false); break;
            default: break;
        }
    }

    // The mouse's left button is finger 0; touch fingers keep SDL's ids, moved past 0. Positions
    // are game screen pixels (bottom-left origin).
    void QueueFinger(const SDL_Event& e) {
        using Kind = engine::FingerEvent::Kind;
        // Logical coordinates (SDL_RenderSetLogicalSize) already undo the letterbox; y flips.
        auto mouse = [](int x, int y) { return engine::Vector2(static_cast<float>(x), static_cast<float>(kReferenceHeight - y)); };
        auto queue = [&](Kind kind, engine::FingerId finger, engine::Vector2 at) {
            engine::QueueFingerEvent(engine_, {kind, finger, at});
        };
        if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            queue(Kind::Down, 0, mouse(e.button.x, e.button.y));
        else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
            queue(Kind::Up, 0, mouse(e.button.x, e.button.y));
        else if (e.type == SDL_MOUSEMOTION && (e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
            queue(Kind::Move, 0, mouse(e.motion.x, e.motion.y));
        else if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION)
            queue(e.type == SDL_FINGERDOWN ? Kind::Down : e.type == SDL_FINGERUP ? Kind::Up : Kind::Move,
                  static_cast<engine::FingerId>(e.tfinger.fingerId) + 1, window_.FromWindowFraction(e.tfinger.x, e.tfinger.y));
    }

    engine::Engine& engine_;
    Window& window_;
};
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
            engine::Log::Error("Scene not found: " + options.scene);
            code = 1;
        } else if (!window.Open()) {
            engine::Log::Error(std::string("The window could not open: ") + SDL_GetError());
            code = 1;
        } else {
            engine.scenes().LoadScene(options.scene);
            WindowDriver driver(engine, window);
            auto* render = engine.GetService<engine::RenderService>();
            const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
            Uint64 last = SDL_GetPerformanceCounter();
            while (driver.HandleEvents() && !engine.app().quitRequested()) {
                const Uint64 now = SDL_GetPerformanceCounter();
                const double dt = std::min(kLongestFrame, static_cast<double>(now - last) / ticksPerSecond);
                last = now;
                engine.Step(dt);
                if (!engine.isApplicationPaused()) window.Show(render->DrawFrame());
                const double frameTime = 1.0 / engine.app().targetFrameRate();
                const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
                if (spent < frameTime) SDL_Delay(static_cast<Uint32>((frameTime - spent) * 1000));
            }
        }
    }
    SDL_Quit();
    return code;
}

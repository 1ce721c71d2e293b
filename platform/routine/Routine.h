#pragma once
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

struct RoutineState;

// The return type of a resumable routine: `Routine Fade(float seconds) { co_await nextFrame(); }`.
// A routine is started on a component (Component::StartRoutine) or awaited by another routine;
// it takes its arguments by value, since it outlives the call that made it.
class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        // At the end a routine resumes the one awaiting it, or tells the scheduler it is done.
        struct ResumeAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        ResumeAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Awaiting a routine runs it at once, inside the awaiting one, until it ends.
    auto operator co_await() && noexcept {
        struct ChildAwaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().state = parent.promise().state;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() noexcept {}
        };
        return ChildAwaiter{handle_};
    }

    Handle Release() { return std::exchange(handle_, {}); }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What a routine waits for. Each resumes at a fixed point of the frame (docs/engine.md).
struct WaitRequest {
    enum class Kind { Frame, Seconds, PhysicsStep } kind;
    double seconds = 0;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time; 0 waits for the next frame.
inline WaitRequest seconds(double s) { return {WaitRequest::Kind::Seconds, s}; }
inline WaitRequest nextFrame() { return {WaitRequest::Kind::Frame, 0}; }
inline WaitRequest physicsStep() { return {WaitRequest::Kind::PhysicsStep, 0}; }

}  // namespace engine

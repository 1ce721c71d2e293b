#pragma once
#include <cstdint>

namespace engine {

// The running engine's clock, for game code.
struct Time {
    static float deltaTime();
    static float fixedDeltaTime();
    static double time();
    // Keeps counting while the application is paused or unfocused.
    static double realtimeSinceStartup();
    // Real seconds since an earlier realtimeSinceStartup, exact to the clock's tick.
    static double RealtimeSince(double earlier);
    static std::uint64_t frameCount();
};

}  // namespace engine

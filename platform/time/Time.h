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
    static std::uint64_t frameCount();
};

}  // namespace engine

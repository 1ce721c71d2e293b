#pragma once

namespace engine {
class Engine;

struct PlatformOptions {
    // Headless: software drawing, offline sound, decoding on the fixed clock.
    bool headless = true;
};

// Adds the engine services (input, physics, tweens, drawing, sound, video) in frame order.
void InstallPlatformServices(Engine& engine, const PlatformOptions& options);
}  // namespace engine

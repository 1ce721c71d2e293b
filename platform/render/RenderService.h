#pragma once
#include <filesystem>

#include "platform/app/EngineService.h"
#include "platform/render/FrameBuffer.h"

namespace engine {

class Engine;

// The drawing phase of a frame: interface layout and renderer visibility every frame; the
// pixels when someone asks for them (the window every frame, headless runs for a screenshot),
// so headless tests pay for no drawing they do not look at.
class RenderService : public EngineService {
public:
    explicit RenderService(Engine& engine) : engine_(engine) {}

    void Render() override;
    void AddScriptSteps(ScriptPlayer& player) override;

    // Draws the current state at the engine's screen size.
    const FrameBuffer& DrawFrame();
    const FrameBuffer& frame() const { return frame_; }
    // Draws the current state and writes it as a PNG file.
    bool WriteScreenshot(const std::filesystem::path& file);

private:
    Engine& engine_;
    FrameBuffer frame_;
};

}  // namespace engine

#include "platform/render/RenderService.h"

#include "platform/app/Engine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/render/FramePainter.h"
#include "platform/ui/InterfaceLayout.h"

namespace engine {

void RenderService::Render() {
    ApplyInterfaceLayout(engine_);
    UpdateRendererVisibility(engine_);
}

const FrameBuffer& RenderService::DrawFrame() {
    ApplyInterfaceLayout(engine_);
    PaintFrame(engine_, frame_);
    return frame_;
}

bool RenderService::WriteScreenshot(const std::filesystem::path& file) {
    DrawFrame();
    const bool written = frame_.WritePng(file);
    if (written) Log::Info("Screenshot written: " + file.string());
    return written;
}

void RenderService::AddScriptSteps(ScriptPlayer& player) {
    player.AddStep(
        "screenshot", [this](const nlohmann::json& step) { WriteScreenshot(step.at("screenshot").get<std::string>()); },
        [](const nlohmann::json& v) { return v.is_string() && !v.get<std::string>().empty(); });
}

}  // namespace engine

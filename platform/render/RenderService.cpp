#include "platform/render/RenderService.h"

#include <algorithm>
#include <thread>

#include "platform/app/Engine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/render/FramePainter.h"
#include "platform/ui/InterfaceLayout.h"

namespace engine {
namespace {
// A few slow cores are all a tablet has; more than eight threads gain little on a frame.
constexpr int kMostPainters = 8;
// More bands than threads, taken one at a time, so a thread with cheap rows takes more of them.
constexpr int kBandsPerPainter = 4;
}  // namespace

void RenderService::Render() {
    ApplyInterfaceLayout(engine_);
    UpdateRendererVisibility(engine_);
}

const FrameBuffer& RenderService::DrawFrame() {
    ApplyInterfaceLayout(engine_);
    DrawList list = ListFrame(engine_);
    if (list == shown_ && frame_.width == list.width && frame_.height == list.height) return frame_;
    Paint(list);
    shown_ = std::move(list);
    ++framesDrawn_;
    return frame_;
}

void RenderService::Paint(const DrawList& list) {
    if (frame_.width != list.width || frame_.height != list.height) frame_.Resize(list.width, list.height);
    if (!painters_)
        painters_ = std::make_unique<WorkerPool>(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostPainters));
    const int bands = std::clamp(list.height, 1, painters_->threads() * kBandsPerPainter);
    const int rows = (list.height + bands - 1) / bands;
    painters_->Run(bands, [&](int band) {
        list.PaintRows(frame_, band * rows, std::min(list.height, (band + 1) * rows));
    });
}

bool RenderService::WriteScreenshot(const std::filesystem::path& file) {
    DrawFrame();
    const bool written = frame_.WritePng(file);
    if (written) Log::Info("Screenshot written: " + file.string());
    return written;
}

void RenderService::AddScriptSteps(ScriptPlayer& player) {
    // A picture that cannot be written fails the run, as a dump does.
    player.AddStep("screenshot",
                   {[](const nlohmann::json& v) { return v.is_string() && !v.get_ref<const std::string&>().empty(); },
                    "a file name"},
                   [this](const nlohmann::json& step) { return WriteScreenshot(step.at("screenshot").get<std::string>()); });
}

}  // namespace engine

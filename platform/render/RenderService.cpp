#include "platform/render/RenderService.h"

#include <algorithm>
#include <thread>

#include "platform/app/Engine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/render/ChangedRows.h"
#include "platform/render/FramePainter.h"
#include "platform/ui/InterfaceLayout.h"

namespace engine {
namespace {
// A few slow cores are all a tablet has; more than eight threads gain little on a frame.
constexpr int kMostPainters = 8;
// More bands than threads, taken one at a time, so a thread with cheap rows takes more of them.
constexpr int kBandsPerPainter = 4;
// A band walks every item of the list, so a few changed rows are not cut finer than this.
constexpr int kFewestRowsABand = 8;

int RowCount(const std::vector<RowSpan>& spans) {
    int rows = 0;
    for (const RowSpan& span : spans) rows += span.maxY - span.minY;
    return rows;
}
}  // namespace

void RenderService::Render() {
    ApplyInterfaceLayout(engine_);
    UpdateRendererVisibility(engine_);
}

const FrameBuffer& RenderService::DrawFrame() {
    ApplyInterfaceLayout(engine_);
    DrawList list = ListFrame(engine_);
    // The kept picture is drawn again only where the list changed; a new size draws it whole.
    const bool sameSize = frame_.width == list.width && frame_.height == list.height;
    std::optional<std::vector<RowSpan>> changed = sameSize ? ChangedRows(shown_, list) : std::nullopt;
    if (changed && changed->empty()) return frame_;
    Paint(list, changed ? *changed : std::vector<RowSpan>{{0, list.height}});
    shown_ = std::move(list);
    ++framesDrawn_;
    return frame_;
}

void RenderService::Paint(const DrawList& list, const std::vector<RowSpan>& rows) {
    if (frame_.width != list.width || frame_.height != list.height) frame_.Resize(list.width, list.height);
    if (!painters_)
        painters_ = std::make_unique<WorkerPool>(std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostPainters));
    // The rows are shared out as a whole frame's are, in bands of at least a few rows.
    const int rowCount = RowCount(rows);
    const int most = std::clamp(rowCount, 1, painters_->threads() * kBandsPerPainter);
    const int bandRows = std::max((rowCount + most - 1) / most, std::min(rowCount, kFewestRowsABand));
    std::vector<RowSpan> bands;
    for (const RowSpan& span : rows)
        for (int y = span.minY; y < span.maxY; y += bandRows) bands.push_back({y, std::min(span.maxY, y + bandRows)});
    painters_->Run(static_cast<int>(bands.size()), [&](int band) {
        const RowSpan& drawn = bands[static_cast<std::size_t>(band)];
        list.PaintRows(frame_, drawn.minY, drawn.maxY);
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

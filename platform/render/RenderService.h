#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/app/EngineService.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/ChangedRows.h"
#include "platform/render/DrawList.h"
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

    // Draws the current state at the engine's screen size: bands of rows on several threads at once.
    // A frame that shows what the last one showed is not drawn again, and one that changed only in
    // some rows is drawn again only there.
    const FrameBuffer& DrawFrame();
    const FrameBuffer& frame() const { return frame_; }
    // Counts the frames whose pixels DrawFrame changed, so a driver can skip showing an unchanged one.
    std::uint64_t framesDrawn() const { return framesDrawn_; }
    // Draws the current state and writes it as a PNG file.
    bool WriteScreenshot(const std::filesystem::path& file);

private:
    // Draws the rows of the list into the kept picture.
    void Paint(const DrawList& list, const std::vector<RowSpan>& rows);

    Engine& engine_;
    FrameBuffer frame_;
    DrawList shown_;
    std::uint64_t framesDrawn_ = 0;
    // Made at the first drawing, so runs that never draw start no threads.
    std::unique_ptr<WorkerPool> painters_;
};

}  // namespace engine

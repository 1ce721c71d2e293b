#include "game/HeadlessRun.h"

#include "game/GameEngine.h"
#include "platform/app/ScriptPlayer.h"
#include "platform/outside/OutsideInput.h"
#include "platform/render/RenderService.h"

namespace {
// Without a script or a frame count a headless run shows a few seconds of the game.
constexpr int kDefaultFrames = 90;

// Plays the frame count, then the script; false when the script failed.
bool Play(engine::Engine& engine, engine::ScriptPlayer& player, const CommandLine& options) {
    engine.scenes().LoadScene(options.scene);
    engine.StepFixed();
    if (options.frames) player.RunFrames(*options.frames);
    if (!options.script.empty()) return player.Run();
    if (!options.frames) player.RunFrames(kDefaultFrames);
    return true;
}
}  // namespace

int RunHeadless(const CommandLine& options) {
    const auto owned = MakeGameEngine(options, true, {options.width, options.height});
    engine::Engine& engine = *owned;

    if (!engine.scenes().Exists(options.scene)) {
        engine::Log::Error("Scene not found: " + engine::ShownText(options.scene));
        return 1;
    }
    engine::ScriptPlayer player(engine);
    for (const auto& service : engine.services()) service->AddScriptSteps(player);
    if (!options.script.empty() && !player.Load(options.script)) return 1;

    bool ok = Play(engine, player, options);
    if (!options.screenshot.empty()) {
        auto* render = engine.GetService<engine::RenderService>();
        ok = render && render->WriteScreenshot(options.screenshot) && ok;
    }
    return ok ? 0 : 1;
}

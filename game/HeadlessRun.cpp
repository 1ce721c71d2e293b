#include "game/HeadlessRun.h"

#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/app/PlatformServices.h"
#include "platform/app/ScriptPlayer.h"

namespace {
// Without a script or a frame count a headless run shows a few seconds of the game.
constexpr int kDefaultFrames = 90;
}  // namespace

int RunHeadless(const CommandLine& options) {
    engine::EngineConfig config;
    config.dataFolder = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    config.seed = options.seed;
    config.editor = options.editor;
    config.language = options.language;
    engine::Engine engine(std::move(config));
    RegisterAllComponents(engine.registry());
    engine::InstallPlatformServices(engine, {.headless = true});

    if (!engine.scenes().Exists(options.scene)) {
        engine::Log::Error("Scene not found: " + options.scene);
        return 1;
    }
    engine::ScriptPlayer player(engine);
    if (!options.script.empty() && !player.Load(options.script)) return 1;

    engine.scenes().LoadScene(options.scene);
    engine.StepFixed();
    if (options.frames) player.RunFrames(*options.frames);
    if (!options.script.empty()) return player.Run() ? 0 : 1;
    if (!options.frames) player.RunFrames(kDefaultFrames);
    return 0;
}

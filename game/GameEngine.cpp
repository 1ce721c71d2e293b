/*
 * Builds the engine from the options, then fits it out before handing ownership to the caller. The
 * `headless` parameter decides how links and services are set up, not `options.headless`.
 */
#include "game/GameEngine.h"

#include "game/Registration.h"
#include "platform/app/PlatformServices.h"

std::unique_ptr<engine::Engine> MakeGameEngine(const CommandLine& options, bool headless, engine::ScreenSize screen) {
    engine::EngineConfig config;
    config.dataFolder = options.saveDir.empty() ? DefaultSaveDir() : options.saveDir;
    config.seed = options.seed;
    config.editor = options.editor;
    config.language = options.language;
    // `config` is moved from here, so every setting has to be filled in above.
    auto engine = std::make_unique<engine::Engine>(std::move(config));
    engine->screen() = screen;
    // A run without a window starts no browser: it notes the link instead.
    if (headless) engine->app().SetLinkOpener([](const std::string& link) { engine::Log::Info("opened link " + link); });
    RegisterAllComponents(engine->registry());
    engine::InstallPlatformServices(*engine, {.headless = headless});
    return engine;
}

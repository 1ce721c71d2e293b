/*
 * Builds the headless engine the fuzz targets run on, with a fixed seed and language so that an
 * input meets the same start when replayed. The engines of a process share one data folder, named
 * by process id, which is emptied whenever an engine is made and again at exit.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "game/Registration.h"
#include "platform/app/PlatformServices.h"

namespace fuzz {
namespace {

void EmptyDataFolder();

// The data folder of this process, removed when it ends.
const std::filesystem::path& DataFolder() {
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tuftkins-fuzz-" + std::to_string(getpid()));
    // Registered after the path is built, so that at exit the handler runs before the path is
    // destroyed.
    static const bool removedAtExit = std::atexit(EmptyDataFolder) == 0;
    (void)removedAtExit;
    return folder;
}

void EmptyDataFolder() {
    std::error_code error;
    std::filesystem::remove_all(DataFolder(), error);
}

}  // namespace

std::unique_ptr<engine::Engine> MakeEngine() {
    QuietLog();
    EmptyDataFolder();  // what an earlier input saved must not reach this one
    engine::EngineConfig config;
    config.dataFolder = DataFolder();
    config.seed = 1;
    config.language = "English";
    auto made = std::make_unique<engine::Engine>(std::move(config));
    made->app().SetLinkOpener([](const std::string&) {});
    RegisterAllComponents(made->registry());
    engine::InstallPlatformServices(*made, {.headless = true});
    return made;
}

void QuietLog() {
    engine::Log::SetEcho(false);
    engine::Log::Clear();
}

}  // namespace fuzz

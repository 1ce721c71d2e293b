#pragma once
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/app/Engine.h"
#include "platform/app/PlatformServices.h"
#include "platform/log/Log.h"

namespace bench {

// A quiet engine over a data folder of its own, which goes away with it; with the headless
// platform services when asked.
class BenchEngine {
public:
    explicit BenchEngine(const std::string& name, bool withServices = false)
        : dataFolder_(std::filesystem::temp_directory_path() /
                      ("tuftkins-bench-" + name + "-" + std::to_string(getpid()))) {
        engine::Log::SetEcho(false);
        engine::EngineConfig config;
        config.dataFolder = dataFolder_;
        engine_ = std::make_unique<engine::Engine>(std::move(config));
        if (withServices) engine::InstallPlatformServices(*engine_, {.headless = true});
    }
    ~BenchEngine() {
        engine_.reset();
        std::filesystem::remove_all(dataFolder_);
    }
    BenchEngine(const BenchEngine&) = delete;
    BenchEngine& operator=(const BenchEngine&) = delete;

    engine::Engine& operator*() const { return *engine_; }
    engine::Engine* operator->() const { return engine_.get(); }

private:
    std::filesystem::path dataFolder_;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace bench

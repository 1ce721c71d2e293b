/*
 * Builds a fresh engine for each test and moves its time on by fixed steps. SetUp prepares an
 * empty folder and log before making the engine, and TearDown removes both engine and folder.
 * Scene loading needs frames to finish, so the loading helpers step the engine themselves, up to a
 * limit.
 */
#include "tests/support/EngineFixture.h"

#include <atomic>
#include <unistd.h>

#include "game/Registration.h"
#include "platform/app/PlatformServices.h"

namespace test {

void EngineFixture::SetUp() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id keeps test programs running side by side apart, and the counter does so for
    // tests within one process.
    dataFolder_ = std::filesystem::temp_directory_path() /
                  ("tuftkins-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++) + "-" + info->name());
    std::filesystem::remove_all(dataFolder_);
    engine::Log::SetEcho(false);
    engine::Log::Clear();
    MakeEngine();
}

void EngineFixture::TearDown() {
    // The engine goes first, so its folder is still there while it shuts down.
    engine_.reset();
    std::filesystem::remove_all(dataFolder_);
}

void EngineFixture::MakeEngine() {
    engine::EngineConfig config;
    config.dataFolder = dataFolder_;
    // A fixed seed and language make runs repeatable.
    config.seed = 1;
    config.language = "English";
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    engine_->app().SetLinkOpener([](const std::string& link) { engine::Log::Info("opened link " + link); });
    RegisterAllComponents(engine_->registry());
    engine::InstallPlatformServices(*engine_, {.headless = true});
    // The hook comes last, when the game's components and the platform services are in place.
    RegisterComponents(engine_->registry());
}

void EngineFixture::Restart() {
    // Assigning a new engine over the old one would build it while the old one was still alive.
    engine_.reset();
    MakeEngine();
}

engine::Scene* EngineFixture::LoadSceneText(const std::string& name, const std::string& json, engine::LoadSceneMode mode) {
    engine_->scenes().RegisterSceneText(name, json);
    auto op = engine_->scenes().LoadSceneAsync(name, mode);
    for (int i = 0; i < 100 && !op->isDone(); ++i) Step();
    return engine_->scenes().GetSceneByName(name);
}

void EngineFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->StepFixed();
}

void EngineFixture::StepSeconds(double seconds) {
    // Rounds to the nearest frame, so a product just below a whole number does not lose one.
    const int frames = static_cast<int>(seconds * engine_->clock().targetFrameRate() + 0.5);
    Step(frames);
}

void EngineFixture::StepUntilScenesSettled(int limit) {
    for (int i = 0; i < limit && engine_->scenes().HasPendingOperations(); ++i) Step();
}

}  // namespace test

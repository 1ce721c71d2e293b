#pragma once
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEngine.h"
#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/render/RenderService.h"

namespace bench {

// The real boot scene at the game's picture size, with the intro seen before, which goes on to the
// main menu; then `scene` when it is another.
class FrontEnd {
public:
    explicit FrontEnd(const std::string& scene) : bench_("front-end", true) {
        engine::Engine& engine = *bench_;
        engine.screen() = {1920, 1080};
        RegisterAllComponents(engine.registry());
        engine.saves().Write("isIntroVideoShown", true, engine::SaveSettings::Preferences());
        engine.scenes().LoadScene("Preload");
        Settle();
        if (scene != "MainMenu") {
            engine.scenes().LoadScene(scene);
            Settle();
        }
        render_ = engine.GetService<engine::RenderService>();
    }

    engine::Engine& engine() { return *bench_; }
    void Settle() {
        for (int i = 0; i < 200 && bench_->scenes().HasPendingOperations(); ++i) bench_->StepFixed();
        bench_->StepFixed();
    }
    // One frame as the window runs it: the engine's step, then the picture.
    void Frame() {
        bench_->StepFixed();
        benchmark::DoNotOptimize(render_->DrawFrame().rgba.data());
    }

private:
    BenchEngine bench_;
    engine::RenderService* render_ = nullptr;
};

}  // namespace bench

// The front end's costs: the grown-ups' page laid out in its heaviest languages, a frame of the
// main menu at the game's 1920x1080 picture (the engine's step and the drawing, as the window
// runs them), and the world from its load request to the moment its data is loaded.
#include <benchmark/benchmark.h>

#include "bench/BenchEngine.h"
#include "core/text/LocalizationManager.h"
#include "core/world/WorldManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPageText.h"
#include "game/Registration.h"
#include "platform/app/Engine.h"
#include "platform/render/RenderService.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransform.h"

namespace {

// The real boot scene at the game's picture size, with the intro seen before; then `scene`.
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
    void Frame() {
        bench_->StepFixed();
        benchmark::DoNotOptimize(render_->DrawFrame().rgba.data());
    }

private:
    bench::BenchEngine bench_;
    engine::RenderService* render_ = nullptr;
};

// The page's whole text built from the table and laid out in its label's box, as a language
// change does it.
void PageLayout(benchmark::State& state, const char* language) {
    FrontEnd frontEnd("ParentPage");
    LocalizationManager::Instance()->SetLanguage(language);
    MainMenuManager::SetLanguageChange();
    ParentsPageText* page = frontEnd.engine().FindObjectOfType<ParentsPageText>();
    const engine::TextLabel& label = *page->GetComponent<engine::TextLabel>();
    const engine::RectTransform& rect = *page->GetComponent<engine::RectTransform>();
    engine::TextLayoutSettings settings;
    settings.pixelSize = label.fontSize;
    settings.horizontal = label.horizontalAlignment;
    settings.rightToLeft = label.isRightToLeftText;
    settings.box = rect.ScreenRect().size();
    for (auto _ : state) {
        page->BuildText();
        benchmark::DoNotOptimize(engine::LayOutText(label.text, settings));
    }
    state.counters["bytes"] = static_cast<double>(label.text.size());
}
BENCHMARK_CAPTURE(PageLayout, Arabic, "Arabic")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(PageLayout, Japanese, "Japanese")->Unit(benchmark::kMillisecond);

// A still frame of the menu: its world picture, the six Tuftkins, the buttons and their labels.
void BM_MenuFrame1920x1080(benchmark::State& state) {
    FrontEnd frontEnd("MainMenu");
    frontEnd.Frame();
    for (auto _ : state) frontEnd.Frame();
}
BENCHMARK(BM_MenuFrame1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// From the request to load "World" to its allDataLoaded: the eleven parts one a frame, the
// registries and the craft store.
void BM_WorldFromLoadRequestToAllDataLoaded(benchmark::State& state) {
    FrontEnd frontEnd("MainMenu");
    bool loaded = false;
    WorldManager::allDataLoaded.Subscribe(&loaded, [&loaded] { loaded = true; });
    for (auto _ : state) {
        loaded = false;
        frontEnd.engine().scenes().LoadScene("World");
        for (int frame = 0; frame < 200 && !loaded; ++frame) frontEnd.engine().StepFixed();
        if (!loaded) state.SkipWithError("the world did not finish loading");
    }
    WorldManager::allDataLoaded.Unsubscribe(&loaded);
}
BENCHMARK(BM_WorldFromLoadRequestToAllDataLoaded)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

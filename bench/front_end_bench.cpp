// The front end's costs: the grown-ups' page laid out in its heaviest languages, and the world from
// its load request to the moment its data is loaded. The main menu's frames are measured with the
// world's, in world_frame_bench.
#include <benchmark/benchmark.h>

#include "bench/FrontEndBoot.h"
#include "core/text/LocalizationManager.h"
#include "core/world/WorldManager.h"
#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPageText.h"
#include "platform/app/Engine.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransform.h"

namespace {

using bench::FrontEnd;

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

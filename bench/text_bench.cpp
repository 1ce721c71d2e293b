/*
 * Times the layout of a long rich text in a fixed box. The text is one marked-up paragraph
 * repeated, and it is laid out once before the timed loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text/TextLayout.h"

namespace {

// About 3,000 characters of rich text with sizes, bold, colours and links.
std::string LongRichText() {
    const std::string paragraph =
        "The <b>tuftkins</b> live by the <color=#1565c0>lake</color> and love to play in the garden. "
        "<size=120%>Read more</size> on <link=\"page\">our page</link>, or ask a grown-up for help.<br>";
    // Whole paragraphs are added until the size reaches 3,000, so the text ends a little above
    // that and no tag is cut.
    std::string text;
    while (text.size() < 3000) text += paragraph;
    return text;
}

void BM_LayOutRichText3000Characters(benchmark::State& state) {
    const std::string text = LongRichText();
    engine::TextLayoutSettings settings;
    settings.pixelSize = 32;
    settings.box = {1200, 2000};
    benchmark::DoNotOptimize(engine::LayOutText(text, settings));  // fonts opened before timing
    for (auto _ : state) benchmark::DoNotOptimize(engine::LayOutText(text, settings));
    // The size counts bytes of markup too.
    state.counters["characters"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LayOutRichText3000Characters)->Unit(benchmark::kMillisecond);

}  // namespace

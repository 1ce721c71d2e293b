#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/video/VideoDecoder.h"

namespace {

// Opens a one-second 1280x720 clip and turns every picture into RGBA, as the player does.
void BM_DecodeOneSecondOf720p(benchmark::State& state) {
    const auto file = std::filesystem::path(TUFTKINS_ASSET_DIR) / "videos" / "Benchmark720.mp4";
    engine::Texture texture;
    int pictures = 0;
    for (auto _ : state) {
        engine::VideoDecoder decoder(file);
        pictures = 0;
        while (decoder.DecodeNext()) {
            decoder.ConvertInto(texture);
            ++pictures;
        }
    }
    state.counters["pictures"] = pictures;
}
BENCHMARK(BM_DecodeOneSecondOf720p)->Unit(benchmark::kMillisecond);

}  // namespace

/*
 * Times how long a large scene takes to go from JSON text to loaded objects. The text is built
 * once, before timing, and the component it names is registered with the engine. Each iteration
 * registers the text, starts an additive load and steps one frame to finish it, then unloads the
 * scene with the clock stopped.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchEngine.h"
#include "platform/app/Engine.h"
#include "platform/math/Vector.h"

namespace {

// A component with a few scene-set fields of the common kinds.
class Settings : public engine::Component {
public:
    float speed = 0;
    int count = 0;
    bool loop = false;
    std::string label;
    engine::Vector3 offset;
};

constexpr int kObjects = 2000;

std::string SceneText() {
    std::string text = R"({"objects": [)";
    for (int i = 0; i < kObjects; ++i) {
        // Commas go before every object but the first, as JSON allows none at the end.
        if (i) text += ",";
        const std::string n = std::to_string(i);
        // The index varies the values: object 7 is named "Object 7", stands at (7, 1.5, 0), and
        // has count 7 and label "label 7".
        text += R"({"name": "Object )" + n + R"(", "position": [)" + n + R"(, 1.5, 0], "components": [{"type": "Settings", )"
                R"("speed": 2.5, "count": )" + n + R"(, "loop": true, "label": "label )" + n +
                R"(", "offset": [0.5, -1, 0]}]})";
    }
    return text + "]}";
}

// Registering a 2,000-object scene text, loading it and completing the load (one frame).
void BM_LoadSceneOfTwoThousandObjects(benchmark::State& state) {
    const std::string text = SceneText();
    bench::BenchEngine bench("load");
    engine::Engine& engine = *bench;
    // The type name and the field names here must match the keys written by SceneText.
    engine.registry().Register<Settings>("Settings", engine::FieldList<Settings>()
                                                         .Add("speed", &Settings::speed)
                                                         .Add("count", &Settings::count)
                                                         .Add("loop", &Settings::loop)
                                                         .Add("label", &Settings::label)
                                                         .Add("offset", &Settings::offset));
    for (auto _ : state) {
        engine.scenes().RegisterSceneText("Big", text);
        auto load = engine.scenes().LoadSceneAsync("Big", engine::LoadSceneMode::Additive);
        engine.StepFixed();
        if (!load->isDone()) state.SkipWithError("the load did not complete in one frame");

        // Unloading also gets a frame of its own, so that the copies do not pile up from one
        // iteration to the next.
        state.PauseTiming();
        engine.scenes().UnloadSceneAsync("Big");
        engine.StepFixed();
        state.ResumeTiming();
    }
    state.counters["objects"] = kObjects;
}
BENCHMARK(BM_LoadSceneOfTwoThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace

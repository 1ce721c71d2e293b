// The scene and template reader: a scene file loaded into the game's engine, with every component
// kind of the game, played for two frames (creation, enabling, first frame and one update) and drawn
// on a small screen.
#include "platform/render/RenderService.h"
#include "platform/scene/SceneManager.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Reading the real scenes' sounds and sprites again for every input would take most of the time, so
// an engine serves a few hundred inputs, each on an empty engine; a fresh one keeps the caches small.
constexpr int kInputsPerEngine = 256;
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static std::unique_ptr<engine::Engine> game;
    static int served = 0;
    if (!game || served++ == kInputsPerEngine) {
        game.reset();
        game = fuzz::MakeEngine();
        game->screen() = {96, 54};
        served = 0;
    }
    game->scenes().RegisterSceneText("Fuzz", std::string(fuzz::Text(data, size)));
    game->scenes().LoadScene("Fuzz");
    for (int frame = 0; frame < 3; ++frame) game->StepFixed();
    game->GetService<engine::RenderService>()->DrawFrame();
    game->scenes().UnloadEverything();
    game->StepFixed();  // the deferred destructions
    fuzz::QuietLog();
    return 0;
}

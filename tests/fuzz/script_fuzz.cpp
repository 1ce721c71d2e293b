// The headless script reader: every step, the touch and screenshot steps included, is checked
// before anything runs. Scripts are only read here; running them writes files where they say.
#include "platform/app/ScriptPlayer.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto game = fuzz::MakeEngine();
    engine::ScriptPlayer player(*game);
    for (const auto& service : game->services()) service->AddScriptSteps(player);
    (void)player.LoadText(fuzz::Text(data, size), "fuzz");
    fuzz::QuietLog();
    return 0;
}

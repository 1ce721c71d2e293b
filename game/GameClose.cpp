#include "game/GameClose.h"

#include <csignal>

void CloseGame(engine::Engine& engine) {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    engine.SetApplicationPaused(true);
}

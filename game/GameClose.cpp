#include "game/GameClose.h"

#include <csignal>

namespace {
// A signal the process was started to ignore (a background job, nohup) stays ignored.
void HandBack(int signal) {
    struct sigaction current {};
    if (sigaction(signal, nullptr, &current) == 0 && current.sa_handler != SIG_IGN) std::signal(signal, SIG_DFL);
}
}  // namespace

void CloseGame(engine::Engine& engine) {
    HandBack(SIGINT);
    HandBack(SIGTERM);
    engine.SetApplicationPaused(true);
}

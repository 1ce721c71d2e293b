#pragma once
#include "platform/app/Engine.h"

// Ends a run in the window the way a phone ends an app: the application pause goes out first, so
// every component that stores on a pause stores, and the driver tears the game down only after.
// SIGINT and SIGTERM are handed back to the system first (unless the process ignores them): a
// second Ctrl-C or SIGTERM during the stores ends the process at once, which is safe because
// every store replaces its file atomically. An application already paused (minimised) has stored
// and is not paused again.
void CloseGame(engine::Engine& engine);

#pragma once
#include "game/CommandLine.h"

// Whether a window can open: $DISPLAY or $WAYLAND_DISPLAY is set and SDL starts its video.
bool DisplayAvailable();
// Runs the game in a resizable window at 30 frames per second until it is closed or the game
// quits. Returns the process exit code.
int RunWindow(const CommandLine& options);

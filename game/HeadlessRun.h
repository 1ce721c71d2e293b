#pragma once
#include "game/CommandLine.h"

// Runs the game without a window on the fixed clock: the start scene, then the script or the
// frame count. Returns the process exit code.
int RunHeadless(const CommandLine& options);

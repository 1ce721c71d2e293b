#pragma once
#include <memory>

#include "game/CommandLine.h"
#include "platform/app/Engine.h"

// The engine as both drivers start it: the options' data folder, seed, editor switch and
// language, every component kind registered and the platform services installed. Headless, an
// opened link is logged as "opened link ADDRESS" and no browser starts.
std::unique_ptr<engine::Engine> MakeGameEngine(const CommandLine& options, bool headless, engine::ScreenSize screen);

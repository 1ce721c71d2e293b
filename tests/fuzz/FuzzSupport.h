#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/app/Engine.h"

// What the fuzz targets share. Each target defines LLVMFuzzerTestOneInput; libFuzzer drives it in the
// fuzz build (scripts/fuzz), and ReplayMain.cpp feeds it the kept corpus in the test builds.
namespace fuzz {

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// A fresh headless game engine, as the game starts it: every component kind, every platform service,
// its data in a temporary folder of the process, emptied first. One engine per input keeps inputs from
// affecting each other, so every finding replays alone.
std::unique_ptr<engine::Engine> MakeEngine();

// Silences the log and empties its sink, which otherwise keeps every line of a long run.
void QuietLog();

}  // namespace fuzz

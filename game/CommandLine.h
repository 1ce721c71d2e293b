#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the command line asks of a run of the game.
struct CommandLine {
    bool headless = false;
    bool help = false;
    bool editor = false;
    std::string scene = "Preload";
    std::string saveDir;
    std::string script;
    std::optional<int> frames;
    std::string language;
    std::uint64_t seed = 0;
    // Headless: the PNG file the last frame is written to, and the picture's size in pixels.
    std::string screenshot;
    int width = 1920;
    int height = 1080;
};

// The parsed options, or an error message naming the bad argument.
struct CommandLineResult {
    std::optional<CommandLine> options;
    std::string error;
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
std::string CommandLineHelp();
// The per-user data folder: $XDG_DATA_HOME/tuftkins, else ~/.local/share/tuftkins.
std::string DefaultSaveDir();

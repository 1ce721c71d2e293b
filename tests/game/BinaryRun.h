#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace test {

// How a run of the game binary ended.
struct Outcome {
    int exitCode = -1;  // -1 when it did not exit by itself (a signal, or the time limit)
    std::string out, err;
};

std::string ReadAll(const std::filesystem::path& file);

// One value of a save file as the game writes it, for the save folder of an earlier run.
inline nlohmann::json Saved(const char* type, nlohmann::json value) {
    return {{"type", type}, {"value", std::move(value)}};
}

// Script steps that walk the camera that many units along x (100 pixels a unit at the default
// picture size, half that at 960x540): slow swipes in the sky, a second each, too slow to glide.
std::string CameraWalk(float units, int pixelsPerUnit = 100);

// Every file below a folder with its bytes, by its path inside the folder.
std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder);

// Runs the game binary (at most 60 seconds) in a temporary folder of its own.
class BinaryRunTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Outcome Run(const std::vector<std::string>& args) const { return RunIn({}, args); }
    // Runs the binary with the working folder given (none: this process's own).
    Outcome RunIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& args) const;
    std::string WriteScript(const std::string& text) const;
    std::vector<std::string> HeadlessWith(const std::string& scene, const std::string& script) const;
    std::filesystem::path dataFolder() const { return folder / "data"; }

    std::filesystem::path folder;
};

}  // namespace test

/*
 * Runs the built game as a child process through the shell and collects its exit code and output.
 * SetUp gives each test an empty temporary folder for its script, the two output files and the
 * game's data, and TearDown deletes it. Runs with the arguments from HeadlessWith share that data,
 * so a second run sees what the first saved, while its output replaces the earlier one.
 */
#include "tests/game/BinaryRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace test {
namespace {

std::string Quote(const std::string& s) {
    std::string quoted = "'";
    // A single quote can't stand inside single quotes, so it closes them, adds an escaped one and
    // opens them again: it's becomes 'it'\''s'.
    for (char c : s) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

// A file that can't be opened reads as empty text.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::map<std::string, std::string> FilesBelow(const std::filesystem::path& folder) {
    std::map<std::string, std::string> files;
    if (!std::filesystem::is_directory(folder)) return files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = ReadAll(entry.path());
    return files;
}

void BinaryRunTest::SetUp() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info->name();
    for (char& c : name)
        if (c == '/') c = '_';
    // The process id keeps tests running in parallel apart, and remove_all clears what an earlier
    // process with the same id may have left.
    folder = std::filesystem::temp_directory_path() / ("tuftkins-binary-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
}

void BinaryRunTest::TearDown() { std::filesystem::remove_all(folder); }

Outcome BinaryRunTest::RunIn(const std::filesystem::path& workingFolder, const std::vector<std::string>& args) const {
    std::string command = workingFolder.empty() ? "" : "cd " + Quote(workingFolder.string()) + " && ";
    // `timeout` ends a run that hangs; its status 124 (or a signal's) is then no exit of the game's own.
    command += "timeout 60 " + Quote(TUFTKINS_BINARY);
    for (const auto& a : args) command.append(" ").append(Quote(a));
    command.append(" >").append(Quote((folder / "out.txt").string()));
    command.append(" 2>").append(Quote((folder / "err.txt").string()));
    const int status = std::system(command.c_str());
    Outcome outcome;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The shell reports a child killed by signal n as 128 + n, so a segmentation fault gives 139
    // and counts as -1, like the time limit's 124.
    outcome.exitCode = code == 124 || code >= 128 ? -1 : code;
    outcome.out = ReadAll(folder / "out.txt");
    outcome.err = ReadAll(folder / "err.txt");
    return outcome;
}

std::string BinaryRunTest::WriteScript(const std::string& text) const {
    const auto file = folder / "script.json";
    std::ofstream(file, std::ios::binary) << text;
    return file.string();
}

std::vector<std::string> BinaryRunTest::HeadlessWith(const std::string& scene, const std::string& script) const {
    return {"--headless", "--scene", scene, "--save-dir", dataFolder().string(), "--script", script};
}

std::string CameraWalk(float units, int pixelsPerUnit) {
    // Swipes of at most 15 units across the view, 10 units up, in the sky.
    const int longest = 15 * pixelsPerUnit, right = 175 * pixelsPerUnit / 10, left = 25 * pixelsPerUnit / 10;
    const std::string sky = std::to_string(10 * pixelsPerUnit);
    std::string steps;
    // The finger moves against the camera: -96 units at 100 pixels a unit are -9600 pixels, walked
    // as six swipes from 250 to 1750 and one from 250 to 850. A distance that rounds to 0 gives no
    // steps.
    for (int pixels = static_cast<int>(std::lround(units * static_cast<float>(pixelsPerUnit))); pixels != 0;) {
        const int swipe = std::clamp(pixels, -longest, longest);
        const int from = swipe > 0 ? right : left;
        // Each step ends in a comma, so the caller must put another step after the walk.
        steps += R"({"drag": {"from": [)" + std::to_string(from) + ", " + sky + R"(], "to": [)" + std::to_string(from - swipe) +
                 ", " + sky + R"(], "seconds": 1}},)";
        pixels -= swipe;
    }
    return steps;
}

}  // namespace test

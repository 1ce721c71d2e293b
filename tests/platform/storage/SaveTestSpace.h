#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace engine::test {

// A fresh save folder and preference file under the system's temporary folder, and a quiet, empty log,
// for one test. Everything is removed afterwards.
class SaveTestSpace {
public:
    SaveTestSpace() : root(UniqueFolder()), saves(root / "saves"), preferences(root / "settings" / "preferences.json") {
        Log::SetEcho(false);
        Log::Clear();
    }
    ~SaveTestSpace() {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }
    SaveTestSpace(const SaveTestSpace&) = delete;
    SaveTestSpace& operator=(const SaveTestSpace&) = delete;

    SaveStore OpenStore() const { return SaveStore(saves, preferences); }

    const std::filesystem::path root, saves, preferences;

private:
    static std::filesystem::path UniqueFolder() {
        return std::filesystem::temp_directory_path() /
               ("save_store_test_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
    }
};

inline void WriteFile(const std::filesystem::path& path, std::string_view text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// How many log lines of this level contain the fragment.
inline int CountLog(Log::Level level, std::string_view fragment = "") {
    int count = 0;
    for (const Log::Line& line : Log::Lines())
        if (line.level == level && line.text.find(fragment) != std::string::npos) ++count;
    return count;
}

}  // namespace engine::test

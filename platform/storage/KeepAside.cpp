#include "platform/storage/KeepAside.h"

#include <string>
#include <system_error>

namespace engine {
namespace {

std::filesystem::path DamagedPath(const std::filesystem::path& file, int number) {
    std::filesystem::path damaged = file;
    damaged += ".damaged";
    if (number > 0) {
        damaged += ".";
        damaged += std::to_string(number);
    }
    return damaged;
}

// The first damaged-file name of the file that nothing uses yet.
std::filesystem::path FreeDamagedPath(const std::filesystem::path& file) {
    std::error_code error;
    int number = 0;
    while (std::filesystem::exists(std::filesystem::symlink_status(DamagedPath(file, number), error))) ++number;
    return DamagedPath(file, number);
}

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    const std::filesystem::path damaged = FreeDamagedPath(file);
    std::error_code error;
    std::filesystem::rename(file, damaged, error);
    if (error) return std::nullopt;
    return damaged;
}

std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& file) {
    const std::filesystem::path damaged = FreeDamagedPath(file);
    std::error_code error;
    // Never over an existing file: the name was free a moment ago, and a copy must not replace one.
    if (!std::filesystem::copy_file(file, damaged, std::filesystem::copy_options::none, error) || error)
        return std::nullopt;
    return damaged;
}

}  // namespace engine

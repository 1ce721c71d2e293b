/*
 * Renames a file to the first damaged name not yet taken, trying the plain suffix before counting
 * up from 1.
 */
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

}  // namespace

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file) {
    std::error_code error;
    // symlink_status looks at a link itself, so even a link to nothing counts as taken and is not
    // replaced by the rename.
    int number = 0;
    while (std::filesystem::exists(std::filesystem::symlink_status(DamagedPath(file, number), error))) ++number;

    const std::filesystem::path damaged = DamagedPath(file, number);
    std::filesystem::rename(file, damaged, error);
    if (error) return std::nullopt;
    return damaged;
}

}  // namespace engine

#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Moves a damaged file out of the way without losing it: renames it to "<file>.damaged", or
// "<file>.damaged.<n>" with the first free number when earlier damaged copies are kept there.
// Returns the new path, or nullopt (with the file left where it was) when the rename fails.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);

// Keeps a copy of a file under the same damaged-file name as KeepAside would, leaving the file
// itself in place: for a file that reads but holds content its owner cannot use. Returns the
// copy's path, or nullopt when there is no such file or the copy fails.
std::optional<std::filesystem::path> KeepCopyAside(const std::filesystem::path& file);

}  // namespace engine

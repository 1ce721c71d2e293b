#pragma once
#include <filesystem>
#include <optional>

namespace engine {

// Moves a damaged file out of the way without losing it: renames it to "<file>.damaged", or
// "<file>.damaged.<n>" with the first free number when earlier damaged copies are kept there.
// Returns the new path, or nullopt (with the file left where it was) when the rename fails.
std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& file);

}  // namespace engine

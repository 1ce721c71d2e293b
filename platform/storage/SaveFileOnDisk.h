#pragma once
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/storage/SaveFile.h"

namespace engine {

// Reads a save file from disk. nullopt when there is none, and also when it is damaged or unreadable:
// then a warning naming it (as `shownName`) is logged and the file is kept aside (see KeepAside), so
// the next read finds it absent instead of warning again.
std::optional<SaveFile> LoadSaveFile(const std::filesystem::path& path, std::string_view shownName);

// Writes a save file with ReplaceFileAtomically; false (with an error logged) when it failed.
bool StoreSaveFile(const std::filesystem::path& path, const SaveFile& file);

}  // namespace engine

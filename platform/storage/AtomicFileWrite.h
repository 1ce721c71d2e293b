#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

// Replaces a file's contents so that a crash at any moment leaves either the old file or the new one,
// never a mix: the contents go to "<file>.tmp" in the same folder, are flushed and fsynced, and the
// temporary file is then renamed over the old one. A failure is logged as an error and returns false;
// the old file is then untouched.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

}  // namespace engine

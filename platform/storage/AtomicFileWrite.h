#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Replaces a file's contents so that a crash at any moment leaves either the old file or the new one,
// never a mix: the contents go to "<file>.tmp" in the same folder, are flushed and fsynced, and the
// temporary file is then renamed over the old one. A failure is logged as an error and returns false;
// the old file is then untouched.
bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents);

struct FileReplacement {
    std::filesystem::path file;
    std::string contents;
};

// The same guarantee for many files of one folder at the cost of about one flush: every temporary
// file is written, then all are flushed together, renamed, and the folder is flushed once. Each file
// on its own is old or new after a crash; a crash may leave some files new and others old. One entry
// per file, true where it was replaced; a file that failed is logged and keeps its old contents.
std::vector<bool> ReplaceFilesAtomically(const std::vector<FileReplacement>& replacements);

}  // namespace engine

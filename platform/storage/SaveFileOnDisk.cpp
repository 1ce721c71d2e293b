/*
 * Loads a save file from disk and stores one back. A load checks what is at the path, reads and
 * parses it, and on a problem moves the file aside and logs a warning. The caller gets nullopt
 * both for an absent file and for a damaged one; only the log tells them apart.
 */
#include "platform/storage/SaveFileOnDisk.h"

#include <string>
#include <system_error>

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"
#include "platform/storage/AtomicFileWrite.h"
#include "platform/storage/KeepAside.h"

namespace engine {
namespace {

// The file's parsed contents; no file and no problem means there is nothing on disk.
SaveFile::Parsed ReadSaveFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before the error code, which can also be set for a missing file; the other order
    // could report a save that was never made as damaged.
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (error) return {std::nullopt, "it cannot be inspected (" + error.message() + ")"};
    if (status.type() != std::filesystem::file_type::regular) return {std::nullopt, "it is not a regular file"};

    Checked<std::string> text = ReadOutsideFile(path);
    if (!text.value) return {std::nullopt, std::move(text.problem)};
    return SaveFile::FromText(*text.value);
}

void ReportDamaged(const std::filesystem::path& path, std::string_view shownName, const std::string& problem) {
    // Aside first: should anything go wrong while reporting, the next start no longer finds the file.
    const auto keptAs = KeepAside(path);
    const std::string fate = keptAs ? "it is kept aside as " + keptAs->filename().string()
                                    : "it could not be moved aside and stays where it is";
    Log::Warning("Save file '" + std::string(shownName) + "' (" + path.string() + ") is damaged: " + problem +
                 "; it reads as absent, and " + fate);
}

}  // namespace

std::optional<SaveFile> LoadSaveFile(const std::filesystem::path& path, std::string_view shownName) {
    SaveFile::Parsed parsed = ReadSaveFile(path);
    // Cut-off text in slot1.json, for example, fails to parse and the file is renamed to
    // slot1.json.damaged, so the next load finds nothing and returns nullopt without a warning.
    if (!parsed.file && !parsed.problem.empty()) ReportDamaged(path, shownName, parsed.problem);
    return std::move(parsed.file);
}

bool StoreSaveFile(const std::filesystem::path& path, const SaveFile& file) {
    return ReplaceFileAtomically(path, file.ToText());
}

}  // namespace engine

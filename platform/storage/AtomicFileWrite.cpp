#include "platform/storage/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <set>
#include <string>

#include "platform/log/Log.h"

namespace engine {
namespace {

void LogFailure(std::string_view what, const std::filesystem::path& path) {
    Log::Error("Could not " + std::string(what) + " " + path.string() + ": " + std::strerror(errno));
}

std::filesystem::path TemporaryOf(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    return temporary;
}

bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Closes the descriptor; a failure to close, when all went well so far, is a failure of the write.
bool CloseAfter(int descriptor, bool written, const std::filesystem::path& path) {
    if (::close(descriptor) != 0 && written) {
        LogFailure("close", path);
        return false;
    }
    return written;
}

// Writes the temporary file. With `flush` its contents are durable before anything points at it;
// without, their way to the disk is only started, and FlushWritten must follow.
bool WriteTemporary(const std::filesystem::path& path, std::string_view contents, bool flush) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        LogFailure("create", path);
        return false;
    }
    bool written = WriteAll(descriptor, contents);
    if (!written) LogFailure("write", path);
    if (written && flush && ::fsync(descriptor) != 0) {
        LogFailure("flush", path);
        written = false;
    }
    // The disk starts on every file of a batch at once, so the flushes that follow mostly wait together.
    if (written && !flush) ::sync_file_range(descriptor, 0, 0, SYNC_FILE_RANGE_WRITE);
    written = CloseAfter(descriptor, written, path);
    if (!written) ::unlink(path.c_str());
    return written;
}

// Makes a temporary file written without `flush` durable.
bool FlushWritten(const std::filesystem::path& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bool flushed = descriptor >= 0 && ::fsync(descriptor) == 0;
    if (!flushed) LogFailure("flush", path);
    if (descriptor >= 0) flushed = CloseAfter(descriptor, flushed, path);
    if (!flushed) ::unlink(path.c_str());
    return flushed;
}

bool RenameOver(const std::filesystem::path& temporary, const std::filesystem::path& file) {
    if (::rename(temporary.c_str(), file.c_str()) == 0) return true;
    LogFailure("replace", file);
    ::unlink(temporary.c_str());
    return false;
}

// Makes the rename itself durable. Failing here loses nothing already on disk, so it is only a warning.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0 || ::fsync(descriptor) != 0)
        Log::Warning("Could not flush folder " + folder.string() + ": " + std::strerror(errno));
    if (descriptor >= 0) ::close(descriptor);
}

}  // namespace

bool ReplaceFileAtomically(const std::filesystem::path& file, std::string_view contents) {
    const std::filesystem::path temporary = TemporaryOf(file);
    if (!WriteTemporary(temporary, contents, true) || !RenameOver(temporary, file)) return false;
    SyncFolder(file.parent_path());
    return true;
}

std::vector<bool> ReplaceFilesAtomically(const std::vector<FileReplacement>& replacements) {
    std::vector<bool> replaced(replacements.size());
    for (std::size_t i = 0; i < replacements.size(); ++i)
        replaced[i] = WriteTemporary(TemporaryOf(replacements[i].file), replacements[i].contents, false);
    for (std::size_t i = 0; i < replacements.size(); ++i)
        if (replaced[i]) replaced[i] = FlushWritten(TemporaryOf(replacements[i].file));
    std::set<std::filesystem::path> folders;
    for (std::size_t i = 0; i < replacements.size(); ++i) {
        if (!replaced[i]) continue;
        replaced[i] = RenameOver(TemporaryOf(replacements[i].file), replacements[i].file);
        if (replaced[i]) folders.insert(replacements[i].file.parent_path());
    }
    for (const std::filesystem::path& folder : folders) SyncFolder(folder);
    return replaced;
}

}  // namespace engine

#include "platform/storage/AtomicFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "platform/log/Log.h"

namespace engine {
namespace {

void LogFailure(std::string_view what, const std::filesystem::path& path) {
    Log::Error("Could not " + std::string(what) + " " + path.string() + ": " + std::strerror(errno));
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

// Writes the temporary file and makes its contents durable before anything points at it.
bool WriteDurably(const std::filesystem::path& path, std::string_view contents) {
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        LogFailure("create", path);
        return false;
    }
    bool written = WriteAll(descriptor, contents);
    if (!written) LogFailure("write", path);
    if (written && ::fsync(descriptor) != 0) {
        LogFailure("flush", path);
        written = false;
    }
    if (::close(descriptor) != 0 && written) {
        LogFailure("close", path);
        written = false;
    }
    if (!written) ::unlink(path.c_str());
    return written;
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
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    if (!WriteDurably(temporary, contents)) return false;
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        LogFailure("replace", file);
        ::unlink(temporary.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

}  // namespace engine

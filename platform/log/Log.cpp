/*
 * Collects log lines in one process-wide sink and, while echo is on, prints them to standard error
 * as well. The level functions all end in Write, which shares a mutex with the reading functions
 * and Clear.
 */
#include "platform/log/Log.h"

#include <atomic>
#include <cstdio>

namespace engine {
namespace {
std::mutex sinkMutex;
std::vector<Log::Line> sink;
std::atomic<bool> editor{false};
std::atomic<bool> echo{true};

const char* Prefix(Log::Level level) {
    switch (level) {
        case Log::Level::Warning: return "warning: ";
        case Log::Level::Error: return "error: ";
        default: return "";
    }
}
}  // namespace

void Log::Info(std::string_view text) { Write(Level::Info, text); }
void Log::Warning(std::string_view text) { Write(Level::Warning, text); }
void Log::Error(std::string_view text) { Write(Level::Error, text); }
void Log::Editor(std::string_view text) {
    // While the switch is off the line does not reach the sink either, so Count and Contains
    // cannot find it.
    if (editor) Write(Level::Info, text);
}

void Log::SetEditor(bool on) { editor = on; }
bool Log::IsEditor() { return editor; }
void Log::SetEcho(bool toStandardError) { echo = toStandardError; }

void Log::Write(Level level, std::string_view text) {
    std::lock_guard lock(sinkMutex);
    sink.push_back({level, std::string(text)});
    // The length is passed because a string_view need not end in a null character. Printing under
    // the lock keeps the printed order equal to the sink's.
    if (echo) std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
}

std::vector<Log::Line> Log::Lines() {
    std::lock_guard lock(sinkMutex);
    // The copy is made while the lock is held, so the caller can walk it freely as logging goes
    // on.
    return sink;
}

bool Log::Contains(std::string_view fragment) { return Count(fragment) > 0; }

int Log::Count(std::string_view fragment) {
    std::lock_guard lock(sinkMutex);
    int n = 0;
    // Counts lines, not occurrences: a line with the fragment twice adds 1, and an empty fragment
    // matches each line.
    for (const auto& line : sink)
        if (line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

void Log::Clear() {
    std::lock_guard lock(sinkMutex);
    sink.clear();
}

}  // namespace engine

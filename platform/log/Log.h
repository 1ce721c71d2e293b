#pragma once
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The engine's three levels, written to standard error and kept in a sink that tests read.
class Log {
public:
    enum class Level { Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };

    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // Lines that only help the authors; written only while the editor switch is on.
    static void Editor(std::string_view text);

    static void SetEditor(bool on);
    static bool IsEditor();
    static void SetEcho(bool toStandardError);

    static std::vector<Line> Lines();
    static bool Contains(std::string_view fragment);
    static int Count(std::string_view fragment);
    static void Clear();

private:
    static void Write(Level level, std::string_view text);
};

}  // namespace engine

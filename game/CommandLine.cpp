/*
 * Turns the argument list into a CommandLine, supplies the help text and picks the default save
 * folder. ParseCommandLine looks each argument up among the flags, then among the options that
 * take a value, and the handlers found there write straight into one local `options`. The first
 * unknown, incomplete or refused argument ends the parsing with a message and no options, so the
 * caller never sees a half-filled set. An option given twice keeps its last value.
 */
#include "game/CommandLine.h"

#include <charconv>
#include <cstdlib>
#include <functional>
#include <map>

namespace {
// The whole text as a number of type T: no sign for unsigned types, no spaces, nothing that does not fit.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, out);
    // from_chars stops at the first character it cannot use: "12a" yields 12 without an error, and
    // only the `stop == end` test refuses it. Empty text is an error by itself.
    return error == std::errc() && stop == end;
}

// "WxH" with both sides whole numbers from 1 to 16384.
bool ParseSize(const std::string& text, int& width, int& height) {
    constexpr int kLargest = 16384;
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as
    // the height, which ParseNumber refuses.
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    // Both sides are parsed into locals, so a refused size leaves the caller's width and height
    // untouched.
    int w = 0, h = 0;
    if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h)) return false;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
    width = w;
    height = h;
    return true;
}
}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
    CommandLine options;
    const std::map<std::string, std::function<void()>> flags{
        {"--headless", [&] { options.headless = true; }},
        {"--help", [&] { options.help = true; }},
        {"--editor", [&] { options.editor = true; }},
    };
    // A handler returns false to refuse its value. The text options refuse an empty one, so an
    // empty `saveDir` or `script` later means the option was not given.
    const std::map<std::string, std::function<bool(const std::string&)>> values{
        {"--scene", [&](const std::string& v) { options.scene = v; return !v.empty(); }},
        {"--save-dir", [&](const std::string& v) { options.saveDir = v; return !v.empty(); }},
        {"--script", [&](const std::string& v) { options.script = v; return !v.empty(); }},
        {"--language", [&](const std::string& v) { options.language = v; return !v.empty(); }},
        {"--frames", [&](const std::string& v) {
             int n = 0;
             // Zero is allowed and differs from no --frames at all: `frames` then holds 0, and a
             // headless run does not fall back to its default of 90.
             if (!ParseNumber(v, n) || n < 0) return false;
             options.frames = n;
             return true;
         }},
        {"--seed", [&](const std::string& v) { return ParseNumber(v, options.seed); }},
        {"--screenshot", [&](const std::string& v) { options.screenshot = v; return !v.empty(); }},
        {"--size", [&](const std::string& v) { return ParseSize(v, options.width, options.height); }},
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            f->second();
        } else if (auto v = values.find(arg); v != values.end()) {
            if (i + 1 >= args.size()) return {std::nullopt, arg + " needs a value"};
            // `++i` consumes the value, so the loop does not read it as an argument. It is taken
            // as it stands, even with leading dashes: "--scene --help" asks for a scene named
            // "--help".
            if (!v->second(args[++i])) return {std::nullopt, "bad value for " + arg + ": " + args[i]};
        } else {
            return {std::nullopt, "unknown argument: " + arg};
        }
    }
    return {options, ""};
}

std::string CommandLineHelp() {
    return "usage: tuftkins [options]\n"
           "  --headless        run without a window, on the fixed clock\n"
           "  --scene NAME      start from this scene (default: Preload)\n"
           "  --save-dir DIR    keep save files and preferences in DIR\n"
           "  --script FILE     play a JSON script of steps, then quit\n"
           "  --frames N        run N frames, then quit\n"
           "  --language NAME   the system language, such as German\n"
           "  --editor          write the authors' messages too\n"
           "  --seed N          seed the random numbers\n"
           "  --screenshot FILE headless: write the last frame as a PNG file\n"
           "  --size WxH        headless: the picture's size (default 1920x1080)\n"
           "  --help            show this text\n";
}

std::string DefaultSaveDir() {
    // A variable that is set but empty counts as unset. With neither variable usable, the folder
    // is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/tuftkins";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/tuftkins";
    return "tuftkins-data";
}

/*
 * Turns the command line into one outcome: a usage error with exit code 2, the help text with 0,
 * or a run whose result is returned.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/CommandLine.h"
#include "game/HeadlessRun.h"
#include "game/WindowRun.h"

int main(int argc, char** argv) {
    const CommandLineResult parsed = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::fprintf(stderr, "tuftkins: %s\n%s", parsed.error.c_str(), CommandLineHelp().c_str());
        return 2;
    }
    if (parsed.options->help) {
        std::printf("%s", CommandLineHelp().c_str());
        return 0;
    }
    if (parsed.options->headless) return RunHeadless(*parsed.options);
    // An explicit headless request has already returned, so no display check is made for it.
    if (DisplayAvailable()) return RunWindow(*parsed.options);
    std::fprintf(stderr, "tuftkins: no display found; running headless\n");
    return RunHeadless(*parsed.options);
}

#include <cstdio>
#include <string>
#include <vector>

#include "game/CommandLine.h"
#include "game/HeadlessRun.h"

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
    // The window driver comes with the pictures; until then every run is headless.
    return RunHeadless(*parsed.options);
}

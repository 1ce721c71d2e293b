/*
 * Gives the game its process-wide services: frame rate, language, date and links to the browser.
 * The language is settled once, in the constructor, from the argument or the locale variables. The
 * date comes from the system clock until SetToday fixes it. A link passes IsOpenableAddress first
 * and then goes to a replaceable opener, which is LaunchBrowser by default.
 */
#include "platform/app/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <ctime>
#include <string_view>
#include <utility>

#include "platform/log/Log.h"
#include "platform/time/Clock.h"

extern char** environ;

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 24> kLanguageCodes{{
    {"en", "English"}, {"de", "German"}, {"it", "Italian"}, {"es", "Spanish"}, {"fi", "Finnish"},
    {"fr", "French"}, {"nb", "Norwegian"}, {"nn", "Norwegian"}, {"no", "Norwegian"}, {"sv", "Swedish"},
    {"da", "Danish"}, {"ar", "Arabic"}, {"ru", "Russian"}, {"ja", "Japanese"}, {"nl", "Dutch"},
    {"pt", "Portuguese"}, {"pl", "Polish"}, {"zh", "Chinese"}, {"ko", "Korean"}, {"tr", "Turkish"},
    {"cs", "Czech"}, {"el", "Greek"}, {"hu", "Hungarian"}, {"uk", "Ukrainian"},
}};

// The language code ends at the first separator: "de_DE.UTF-8" gives "de" and so "German". A plain
// "de" has no separator and is taken whole.
std::string CodeToName(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find_first_of("_.@-"));
    for (const auto& [c, name] : kLanguageCodes)
        if (c == code) return std::string(name);
    return "Unknown";
}

// "C", "POSIX" and their codeset forms such as "C.UTF-8" name no language.
bool NamesNoLanguage(std::string_view locale) {
    const std::string_view code = locale.substr(0, locale.find('.'));
    return code.empty() || code == "C" || code == "POSIX";
}

void LaunchBrowser(const std::string& address) {
    // The address is one argument of a program started directly: no shell sees it.
    char program[] = "xdg-open";
    // The argument array needs writable char pointers, so the address is copied into a local that
    // lives through the call.
    std::string argument = address;
    char* argv[] = {program, argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp searches PATH for the program and returns an error number directly, so any
    // nonzero result means that nothing was started.
    if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Could not start the browser for " + address);
        return;
    }
    int status = 0;
    waitpid(pid, &status, WNOHANG);
}

}  // namespace

// The editor switch is kept in Log, which isEditor reads back, so there is no copy here to keep in
// step.
Application::Application(Clock& clock, std::uint64_t seed, bool editor, std::string language)
    : clock_(clock), random_(seed), systemLanguage_(language.empty() ? LanguageFromEnvironment() : std::move(language)),
      linkOpener_(LaunchBrowser) {
    Log::SetEditor(editor);
}

int Application::targetFrameRate() const { return clock_.targetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { clock_.SetTargetFrameRate(fps); }
bool Application::isEditor() const { return Log::IsEditor(); }

std::string Application::LanguageFromEnvironment() {
    // This is the POSIX order of precedence. A variable that names no language is passed over:
    // LC_ALL=C with LANG=fr_FR gives "French". An unlisted code ends the search with "Unknown".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && !NamesNoLanguage(value)) return CodeToName(value);
    }
    return "English";
}

Date Application::Today() const {
    if (hasFixedDate_) return fixedDate_;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, while Date holds the calendar year and months
    // from 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool Application::IsOpenableAddress(const std::string& address) {
    // A scheme is the same in any case ("HTTPS://" is "https://").
    std::string scheme = address.substr(0, address.find("://"));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without "://" the scheme above is the whole address, so the word "https" alone would match;
    // the separate search rules that out.
    const bool web = address.find("://") != std::string::npos && (scheme == "https" || scheme == "http");
    if (!web) return false;
    for (unsigned char c : address)
        if (std::iscntrl(c) || std::isspace(c)) return false;
    return address.find("://") + 3 < address.size();
}

bool Application::OpenURL(const std::string& address) {
    if (!IsOpenableAddress(address)) {
        Log::Error("Refused to open a link that is not an http or https address: " + address);
        return false;
    }
    linkOpener_(address);
    // True means that the address reached the opener; LaunchBrowser logs a failed start itself.
    return true;
}

}  // namespace engine

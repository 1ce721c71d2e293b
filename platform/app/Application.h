#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Random.h"

namespace engine {

class Clock;

struct Date {
    int year = 1970, month = 1, day = 1;
};

// Application services that a driver can fix: frame rate, quitting, language, date, random
// numbers, external links and the editor switch.
class Application {
public:
    Application(Clock& clock, std::uint64_t seed, bool editor, std::string language);

    int targetFrameRate() const;
    void SetTargetFrameRate(int fps);

    void Quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    bool isEditor() const;

    // An English language name such as "German", from the environment unless overridden.
    const std::string& systemLanguage() const { return systemLanguage_; }
    void SetSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }
    static std::string LanguageFromEnvironment();

    Date Today() const;
    void SetToday(Date date) { fixedDate_ = date; hasFixedDate_ = true; }

    Random& random() { return random_; }

    // Opens an http or https address (its scheme in any case) in the system's browser, without a shell. Anything else
    // is refused with an error. Returns whether the address was handed on.
    bool OpenURL(const std::string& address);
    static bool IsOpenableAddress(const std::string& address);
    // Replaces the browser launch (the headless driver records the links instead).
    void SetLinkOpener(std::function<void(const std::string&)> opener) { linkOpener_ = std::move(opener); }

private:
    Clock& clock_;
    Random random_;
    std::string systemLanguage_;
    Date fixedDate_;
    bool hasFixedDate_ = false;
    bool quitRequested_ = false;
    std::function<void(const std::string&)> linkOpener_;
};

}  // namespace engine

#pragma once
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "tests/support/EngineFixture.h"

class MainMenuManager;
class ParentsPage;

namespace engine {
class Button;
class Image;
class TextLabel;
}  // namespace engine

namespace test {

// The game's own front-end scenes, headless, on a device whose date and language the test fixes
// (15 June 2025, English unless a test says otherwise). Links opened are logged, never launched.
class FrontEndFixture : public EngineFixture {
protected:
    static constexpr int kThisYear = 2025;

    void SetUp() override;
    // The next run of the game on the same data folder, on the same fixed date.
    void NewRun(const std::string& deviceLanguage = "English");
    // "Preload" as the game starts it; returns once the menu has had its first frame.
    void Boot();
    // As Boot, for a player who has seen the intro before.
    void BootAgain();

    MainMenuManager& Menu();
    ParentsPage& Page();
    // The active object at this path (such as "Canvas/PlayButton"); fails the test when missing.
    engine::Object& At(const std::string& path);
    template <class T> T& On(const std::string& path);
    // A finger taps the middle of an interface element, or a screen point.
    void Tap(const std::string& path);
    void TapScreen(engine::Vector2 point);
    // The middle of the grown-ups' page link on the screen, its text scrolled to the end.
    engine::Vector2 PageLinkOnScreen();
    // The addresses handed to the link opener so far, in order.
    static std::vector<std::string> OpenedLinks();
    float MasterVolume() const;
    int LoadsOf(const std::string& sceneName) const;

private:
    void FixDevice(const std::string& deviceLanguage);
    std::vector<std::string> loaded_;
};

template <class T>
T& FrontEndFixture::On(const std::string& path) {
    T* found = At(path).GetComponent<T>();
    if (!found) throw std::runtime_error(path + " has no component of that kind");
    return *found;
}

}  // namespace test

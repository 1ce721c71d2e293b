/*
 * Drives the front end as a player would: it boots from "Preload", taps at screen points and reads
 * back what happened. FixDevice sets date and language and starts the list of loaded scenes, so it
 * has to run before Boot in each run. Objects are found by their path in whatever scenes are open,
 * and opened links are read from the log.
 */
#include "tests/frontend/FrontEndFixture.h"

#include <algorithm>
#include <stdexcept>

#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPage.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/FingerEvent.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/RectTransform.h"

namespace test {

void FrontEndFixture::SetUp() {
    EngineFixture::SetUp();
    FixDevice("English");
}

// Fixes the date at 15 June of kThisYear, so results do not depend on the day the tests are run.
// The list is cleared and the handler added here because each new run needs both again.
void FrontEndFixture::FixDevice(const std::string& deviceLanguage) {
    engine().app().SetToday({kThisYear, 6, 15});
    engine().app().SetSystemLanguage(deviceLanguage);
    loaded_.clear();
    engine().scenes().sceneLoaded.Subscribe(
        this, [this](engine::Scene& scene, engine::LoadSceneMode) { loaded_.push_back(scene.name()); });
}

// Restart comes first, since the date, language and handler have to be set on the engine that the
// new run will use.
void FrontEndFixture::NewRun(const std::string& deviceLanguage) {
    Restart();
    FixDevice(deviceLanguage);
}

// Loading "Preload" as a single scene replaces what was open. The extra step after the scenes
// settle gives the newly loaded objects one more frame before a test looks at them.
void FrontEndFixture::Boot() {
    engine().scenes().LoadScene("Preload", engine::LoadSceneMode::Single);
    StepUntilScenesSettled();
    Step();
}

void FrontEndFixture::BootAgain() {
    // Must be in the preferences before Boot, so that the start finds the intro marked as already
    // shown.
    engine().saves().Write("isIntroVideoShown", true, engine::SaveSettings::Preferences());
    Boot();
}

MainMenuManager& FrontEndFixture::Menu() {
    MainMenuManager* menu = engine().FindObjectOfType<MainMenuManager>();
    // Throwing ends the test with a clear message, where a null menu would crash it at first use.
    if (!menu) throw std::runtime_error("no main menu");
    return *menu;
}

ParentsPage& FrontEndFixture::Page() {
    ParentsPage* page = engine().FindObjectOfType<ParentsPage>();
    if (!page) throw std::runtime_error("no grown-ups' page");
    return *page;
}

// The path must match in full, and inactive objects or those about to be destroyed are passed
// over. If several objects share a path, the first one in scene order is returned.
engine::Object& FrontEndFixture::At(const std::string& path) {
    for (engine::Scene* scene : engine().AllScenes())
        for (const auto& o : scene->objects())
            if (o->activeInHierarchy() && !o->IsBeingDestroyed() && o->Path() == path) return *o;
    throw std::runtime_error("no active object at " + path);
}

void FrontEndFixture::Tap(const std::string& path) { TapScreen(On<engine::RectTransform>(path).ScreenRect().center()); }

// Down and up are sent in separate frames, both as finger 0, so the interface sees a press and
// then a release. The tap goes through the input queue and calls no button directly.
void FrontEndFixture::TapScreen(engine::Vector2 point) {
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Down, 0, point});
    Step();
    engine::QueueFingerEvent(engine(), {engine::FingerEvent::Kind::Up, 0, point});
    Step();
}

engine::Vector2 FrontEndFixture::PageLinkOnScreen() {
    constexpr const char* kPageText = "Canvas/Card/Scroll/Content";
    auto& content = On<engine::RectTransform>(kPageText);
    const auto& view = On<engine::RectTransform>("Canvas/Card/Scroll");
    Step();
    // Scrolls to the bottom, where the offset is the part of the content that does not fit:
    // content 1000 high in a view of 600 gives 400. The step before it lets the layout settle so
    // that the heights are right, and the step after it applies the move before the screen
    // position is read.
    content.anchoredPosition.y = content.CanvasRect().height - view.CanvasRect().height;
    Step();
    // Takes the first link only; a page without links makes at() throw.
    const engine::LinkArea& area = On<engine::TextLabel>(kPageText).layout().links.at(0);
    // The link's area is measured from the content's lower corner, so its middle is added to that
    // corner. An area from (10, 20) to (50, 40) adds (30, 30).
    return content.ScreenRect().min() + (area.min + area.max) * 0.5f;
}

// Returns the targets in the order they were logged. It depends on the exact prefix, so a change
// to the wording of that log line would make the list come back empty.
std::vector<std::string> FrontEndFixture::OpenedLinks() {
    const std::string prefix = "opened link ";
    std::vector<std::string> links;
    for (const auto& line : engine::Log::Lines())
        if (line.text.starts_with(prefix)) links.push_back(line.text.substr(prefix.size()));
    return links;
}

float FrontEndFixture::MasterVolume() const {
    float decibels = 0;
    engine::AudioSystem::Current().mixer().GetFloat("masterVolume", decibels);
    return decibels;
}

// Counts only loads since the last FixDevice, so after NewRun the count begins at zero again.
int FrontEndFixture::LoadsOf(const std::string& sceneName) const {
    return static_cast<int>(std::count(loaded_.begin(), loaded_.end(), sceneName));
}

}  // namespace test

/*
 * Runs the birth-year gate in front of the page's link. GoToLink stores the link and shows the
 * panel, OnButtonPressed collects digits, and the last digit triggers CheckYear, which either
 * opens the link or starts the ResultFalse routine. yearNumberIndex is the next position to fill,
 * and isResultCheck locks the digits, the delete button and the way back while a refusal is shown.
 */
#include "frontend/ParentsPage.h"

#include "core/audio/AudioManager.h"
#include "frontend/MainMenuManager.h"
#include "platform/app/Engine.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr const char* kWrongYearSound = "wrongYear_ParentPage";
const std::string kEmptyDisplay = "-";
}  // namespace

engine::FieldList<ParentsPage> ParentsPage::Fields() {
    engine::NamedActions::Register<ParentsPage>("OnButtonPressed", &ParentsPage::OnButtonPressed);
    engine::NamedActions::Register<ParentsPage>("OnDeletePressed", &ParentsPage::OnDeletePressed);
    engine::NamedActions::Register<ParentsPage>("OpenPanel", &ParentsPage::OpenPanel);
    engine::NamedActions::Register<ParentsPage>("ClosePanel", &ParentsPage::ClosePanel);
    engine::NamedActions::Register<ParentsPage>("BackToMenu", &ParentsPage::BackToMenu);
    return engine::FieldList<ParentsPage>()
        .Add("checkPanel", &ParentsPage::checkPanel)
        .Add("backgroundImage", &ParentsPage::backgroundImage)
        .Add("activeColor", &ParentsPage::activeColor)
        .Add("inactiveColor", &ParentsPage::inactiveColor)
        .Add("allNumbers", &ParentsPage::allNumbers)
        .Add("minimumAge", &ParentsPage::minimumAge)
        .Add("maximumAge", &ParentsPage::maximumAge);
}

void ParentsPage::Awake() {
    // One slot per display. If their number differs from the place values, isGateBroken stops
    // OnButtonPressed before it indexes either list, so CheckYear is never reached.
    allValues.assign(allNumbers.size(), 0);
    if (allNumbers.size() == multiplyValues.size()) return;
    isGateBroken = true;
    engine::Log::Error("Load error (object " + object().Path() + ", component ParentsPage, field allNumbers): the gate needs " +
                       std::to_string(multiplyValues.size()) + " digit displays, found " +
                       std::to_string(allNumbers.size()));
}

void ParentsPage::OnButtonPressed(int value) {
    if (isResultCheck || isGateBroken) return;
    // A missing display only hides the digit; the value is still stored and counted.
    if (engine::TextLabel* display = allNumbers[yearNumberIndex].Get()) display->text = std::to_string(value);
    allValues[yearNumberIndex] = value;
    if (++yearNumberIndex < static_cast<int>(allNumbers.size())) return;
    CheckYear();
}

void ParentsPage::CheckYear() {
    currentYearEntered = 0;
    // Digits 1, 9, 8, 5 give 1 * 1000 + 9 * 100 + 8 * 10 + 5 = 1985.
    for (std::size_t i = 0; i < multiplyValues.size(); ++i) currentYearEntered += allValues[i] * multiplyValues[i];
    isResultCheck = true;
    // Typing restarts at the first place. Old values can stay, since four new digits overwrite
    // them before the next check.
    yearNumberIndex = 0;
    // Only years are compared, not month or day. With the default limits in 2024, 1985 gives 39
    // and passes, 2007 gives 17 and is refused, and a future year gives a negative age and is
    // refused.
    const int age = object().engine().app().Today().year - currentYearEntered;
    if (!IsAllowedAge(age)) {
        StartRoutine("ResultFalse", ResultFalse());
        return;
    }
    isResultCheck = false;
    ClosePanel();
    OpenCurrentLink();
    ShowEmptyDisplays();
}

void ParentsPage::OpenCurrentLink() {
    if (currentUrlLink.empty()) {
        engine::Log::Warning("The gate was passed with no link to open");
        return;
    }
    object().engine().app().OpenURL(currentUrlLink);
}

void ParentsPage::ShowEmptyDisplays() {
    for (const engine::Ref<engine::TextLabel>& display : allNumbers)
        if (display) display->text = kEmptyDisplay;
}

// The wrong year stays visible in the inactive colour during the delay. The lock is lifted only
// afterwards, so new digits cannot be wiped by the clearing of the displays.
engine::Routine ParentsPage::ResultFalse() {
    if (backgroundImage) backgroundImage->color = inactiveColor;
    AudioManager::PlaySound(kWrongYearSound, &transform());
    co_await engine::seconds(falseResultDelay);
    isResultCheck = false;
    ShowEmptyDisplays();
    if (backgroundImage) backgroundImage->color = activeColor;
}

void ParentsPage::OnDeletePressed() {
    if (isResultCheck || yearNumberIndex <= 0) return;
    // The stored value may stay: this place must be typed again before the year is checked.
    --yearNumberIndex;
    if (engine::TextLabel* display = allNumbers[yearNumberIndex].Get()) display->text = kEmptyDisplay;
}

void ParentsPage::OpenPanel() {
    if (checkPanel) checkPanel->SetActive(true);
}

void ParentsPage::ClosePanel() {
    if (checkPanel) checkPanel->SetActive(false);
}

void ParentsPage::GoToLink(const std::string& urlLink) {
    OpenPanel();
    currentUrlLink = urlLink;
}

void ParentsPage::BackToMenu() {
    // The page's button calls this directly, so the lock is tested here as well as in Update.
    if (isResultCheck) return;
    object().engine().scenes().LoadScene(engine::EnumString(MainMenuManager::SceneNames::MainMenu),
                                         engine::LoadSceneMode::Single);
}

void ParentsPage::Update() {
    // A refused key stays for another reader.
    if (!isResultCheck && object().engine().keys().TakeKeyDown(engine::Keys::Key::Back)) BackToMenu();
}

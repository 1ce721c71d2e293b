/*
 * Runs the main menu: Start decides whether the intro plays and marks the language buttons, then
 * the menu reacts to button actions, the back key and focus changes. Buttons reach it through the
 * names registered in Fields. Scene changes go through LoadMenuScene, which turns the enum value
 * into a scene name. Without a session or localization manager it logs a warning and carries on.
 */
#include "frontend/MainMenuManager.h"

#include "core/audio/AudioManager.h"
#include "core/save/SessionManager.h"
#include "core/text/LocalizationManager.h"
#include "frontend/IntroStoryPlayer.h"
#include "platform/app/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/NamedActions.h"

namespace {
constexpr float kSilence = -80;
constexpr float kFadeOutSeconds = 0.5f;
using Languages = LocalizationManager::Languages;
}  // namespace

engine::FieldList<MainMenuManager> MainMenuManager::Fields() {
    // An action argument is a variant, so this wrapper turns it into the bool. An int of 1 gives
    // NewGame(true), which only deletes; 0, or an argument holding no int, gives NewGame(false),
    // which also enters the world.
    engine::NamedActions::Register<MainMenuManager>(
        "NewGame", std::function<void(MainMenuManager&, const engine::ActionArgument&)>(
                       [](MainMenuManager& menu, const engine::ActionArgument& argument) {
                           const int* fresh = std::get_if<int>(&argument);
                           menu.NewGame(fresh && *fresh != 0);
                       }));
    engine::NamedActions::Register<MainMenuManager>("LoadGame", &MainMenuManager::LoadGame);
    engine::NamedActions::Register<MainMenuManager>("OpenLanguagePanel", &MainMenuManager::OpenLanguagePanel);
    engine::NamedActions::Register<MainMenuManager>("CloseLanguagePanel", &MainMenuManager::CloseLanguagePanel);
    engine::NamedActions::Register<MainMenuManager>("SetLanguage", &MainMenuManager::SetLanguage);
    engine::NamedActions::Register<MainMenuManager>("LoadParentsPage", &MainMenuManager::LoadParentsPage);
    return engine::FieldList<MainMenuManager>()
        .Add("languagePanel", &MainMenuManager::languagePanel)
        .Add("allLanguageButtons", &MainMenuManager::allLanguageButtons)
        .Add("scriptIntroStoryPlayer", &MainMenuManager::scriptIntroStoryPlayer);
}

void MainMenuManager::SetLanguageChange() {
    if (!languageChangedEvent.empty()) languageChangedEvent.Raise();
}

void MainMenuManager::Start() {
    ShowIntroOnFirstStart();
    if (const LocalizationManager* localization = LocalizationManager::Instance())
        MarkLanguageButtons(localization->GetDisplayLanguageIndex());
    else
        engine::Log::Warning("No localization manager: the language buttons keep their scene state");
}

// NewGame(true) loads no scene, so the intro goes on playing over the menu while the save files
// are deleted.
void MainMenuManager::ShowIntroOnFirstStart() {
    SessionManager* session = SessionManager::Instance();
    if (!session) {
        engine::Log::Warning("No session manager: the first-start intro is skipped");
        return;
    }
    if (session->IsIntroVideoShown()) return;
    if (IntroStoryPlayer* intro = scriptIntroStoryPlayer.Get())
        intro->PlayVideo(true);
    else
        engine::Log::Warning("The main menu has no intro player");
    // At once, so an intro cut short does not come back.
    session->SetIntroVideoShown();
    // Damaged preferences lost the flag, not the world: only a new install clears old save files.
    if (!object().engine().saves().preferencesDamaged()) NewGame(true);
}

// For index 2, button 2 turns inert and the others clickable; -1 matches no button, so all become
// clickable. An empty reference is skipped but still uses up its index.
void MainMenuManager::MarkLanguageButtons(int displayLanguageIndex) {
    for (std::size_t i = 0; i < allLanguageButtons.size(); ++i)
        if (engine::Button* button = allLanguageButtons[i].Get())
            button->interactable = static_cast<int>(i) != displayLanguageIndex;
}

void MainMenuManager::NewGame(bool isFreshReinstall) {
    engine::SaveStore& saves = object().engine().saves();
    for (const std::string& file : saves.ListFiles()) saves.Delete(file, engine::SaveSettings::Device());
    if (!isFreshReinstall) LoadGame();
}

void MainMenuManager::LoadGame() {
    // This only starts the fade; the scene load is requested right after it, without waiting for
    // the half second.
    AudioManager::SetMixerParameter("masterVolume", kSilence, kFadeOutSeconds);
    // The authors go straight to the world.
    LoadMenuScene(object().engine().app().isEditor() ? SceneNames::World : SceneNames::LoadingScreen);
}

void MainMenuManager::OpenLanguagePanel() {
    if (languagePanel) languagePanel->SetActive(true);
}

void MainMenuManager::CloseLanguagePanel() {
    if (languagePanel) languagePanel->SetActive(false);
}

// The language is set before the event goes out, so listeners that read it from the manager find
// the new one. Without a manager, the event and the button marking still happen. A name outside
// the enum becomes -1.
void MainMenuManager::SetLanguage(const std::string& languageName) {
    if (LocalizationManager* localization = LocalizationManager::Instance())
        localization->SetLanguage(languageName);
    else
        engine::Log::Warning("No localization manager: the language " + languageName + " is not kept");
    SetLanguageChange();
    const auto chosen = engine::EnumFromName<Languages>(languageName);
    MarkLanguageButtons(chosen ? static_cast<int>(*chosen) : -1);
}

void MainMenuManager::LoadParentsPage() { LoadMenuScene(SceneNames::ParentPage); }

void MainMenuManager::LoadMenuScene(SceneNames scene) {
    object().engine().scenes().LoadScene(engine::EnumString(scene), engine::LoadSceneMode::Single);
}

void MainMenuManager::Update() {
    engine::Engine& engine = object().engine();
    // Taking the key uses up the press, so one press undoes one layer: the language panel first,
    // then the intro, and only with neither open does the application quit.
    if (!engine.keys().TakeKeyDown(engine::Keys::Key::Back)) return;
    IntroStoryPlayer* intro = scriptIntroStoryPlayer.Get();
    if (languagePanel && languagePanel->activeSelf())
        CloseLanguagePanel();
    else if (intro && intro->isShowing())
        intro->StopVideo();
    else
        engine.app().Quit();
}

void MainMenuManager::OnApplicationFocus(bool focused) {
    // The reload drops an open panel or a running intro; the flag stored on the first start keeps
    // the intro from playing again.
    if (!focused) LoadMenuScene(SceneNames::MainMenu);
}

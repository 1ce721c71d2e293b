#pragma once
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/event/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Button;
class Object;
}  // namespace engine

class IntroStoryPlayer;

// The controller of "MainMenu", where every run starts and the world returns to: the intro on the
// very first start, the twelve display languages, tidying up (a new game), the grown-ups' page
// and the way into the world through the loading screen. It owns the front end's one
// notification, languageChangedEvent, which every localised text hears.
class MainMenuManager : public engine::Component {
public:
    // The scenes the menu loads; a value's name is the scene's name.
    enum class SceneNames { MainMenu, World, LoadingScreen, ParentPage };
    using Notification = engine::Event<>;

    static inline Notification languageChangedEvent;

    // Set in the scene. Button i selects language i of LocalizationManager::Languages.
    engine::Ref<engine::Object> languagePanel;
    std::vector<engine::Ref<engine::Button>> allLanguageButtons;
    engine::Ref<IntroStoryPlayer> scriptIntroStoryPlayer;

    // Also registers the named actions the menu's buttons bind to.
    static engine::FieldList<MainMenuManager> Fields();

    // Raises languageChangedEvent when anyone listens.
    static void SetLanguageChange();
    // Deletes every save file (the preferences stay); then, unless isFreshReinstall, LoadGame.
    void NewGame(bool isFreshReinstall);
    // Turns the sound down and enters the world through the loading screen.
    void LoadGame();
    void OpenLanguagePanel();
    void CloseLanguagePanel();
    // Stores and shows the language, tells every text, and makes its button the inert one.
    void SetLanguage(const std::string& languageName);
    void LoadParentsPage();

protected:
    void Start() override;
    void Update() override;
    void OnApplicationFocus(bool focused) override;

private:
    void ShowIntroOnFirstStart();
    void MarkLanguageButtons(int displayLanguageIndex);
    void LoadMenuScene(SceneNames scene);
};

template <>
struct engine::EnumTraits<MainMenuManager::SceneNames> {
    static constexpr std::array<std::string_view, 4> names{"MainMenu", "World", "LoadingScreen", "ParentPage"};
};

/*
 * Registers the front end's components under the names scene files use, handing over each kind's
 * field list where it has one.
 */
#include "frontend/FrontendComponents.h"

#include "frontend/IntroStoryPlayer.h"
#include "frontend/LoadingScreen.h"
#include "frontend/LocalizationText.h"
#include "frontend/MainMenuManager.h"
#include "frontend/OpenHyperlinks.h"
#include "frontend/ParentsPage.h"
#include "frontend/ParentsPageText.h"
#include "platform/scene/ComponentRegistry.h"

// The Fields() calls do more than list fields: those of MainMenuManager, IntroStoryPlayer and
// ParentsPage also register the named actions their buttons bind to.
void RegisterFrontendComponents(engine::ComponentRegistry& registry) {
    registry.Register<MainMenuManager>("MainMenuManager", MainMenuManager::Fields());
    registry.Register<IntroStoryPlayer>("IntroStoryPlayer", IntroStoryPlayer::Fields());
    registry.Register<LoadingScreen>("LoadingScreen", LoadingScreen::Fields());
    registry.Register<ParentsPage>("ParentsPage", ParentsPage::Fields());
    registry.Register<ParentsPageText>("ParentsPageText", ParentsPageText::Fields());
    registry.Register<LocalizationText>("LocalizationText", LocalizationText::Fields());
    // No field list: it looks up its label and page itself in Awake.
    registry.Register<OpenHyperlinks>("OpenHyperlinks");
}

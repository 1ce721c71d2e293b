/*
 * Keeps a label in step with the display language. Awake finds the label and subscribes to the
 * menu's language event; enabling, a language change and ChangeText all lead to OnLanguageChanged,
 * which looks the row up and sets text and direction.
 */
#include "frontend/LocalizationText.h"

#include "frontend/MainMenuManager.h"
#include "platform/text/TextLabel.h"

engine::FieldList<LocalizationText> LocalizationText::Fields() {
    return engine::FieldList<LocalizationText>()
        .Add("fieldName", &LocalizationText::fieldName)
        .Add("isChangingRTLAlignment", &LocalizationText::isChangingRTLAlignment);
}

void LocalizationText::Awake() {
    textArea = GetComponent<engine::TextLabel>();
    if (!textArea) engine::Log::Error("The localised text on " + object().Path() + " has no text label");
    if (LocalizationManager::Instance())
        MainMenuManager::languageChangedEvent.Subscribe(this, [this] { OnLanguageChanged(); });
    else
        engine::Log::Editor("Localization manager is null");
}

void LocalizationText::OnEnable() { OnLanguageChanged(); }

// The event is static and outlives the label, so a destroyed listener left in it would be called
// on the next change.
void LocalizationText::OnDestroy() { MainMenuManager::languageChangedEvent.Unsubscribe(this); }

void LocalizationText::OnLanguageChanged() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    engine::TextLabel* label = textArea.Get();
    if (!localization || !label) return;
    currentText = localization->GetText(engine::EnumString(fieldName));
    const bool arabic = localization->displayLanguage() == LocalizationManager::Languages::Arabic;
    // Centred labels stay centred. Others go Right for Arabic and back to Left for other
    // languages, whatever side the scene gave them.
    if (isChangingRTLAlignment && label->horizontalAlignment != engine::HorizontalAlignment::Center)
        label->horizontalAlignment = arabic ? engine::HorizontalAlignment::Right : engine::HorizontalAlignment::Left;
    label->isRightToLeftText = arabic;
    label->text = currentText;
}

void LocalizationText::ChangeText(LocalizationManager::TextFieldNames newTextField) {
    // Stored even when nothing can be shown yet, so a later OnEnable picks up the new row.
    fieldName = newTextField;
    OnLanguageChanged();
}

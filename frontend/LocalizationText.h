#pragma once
#include <string>

#include "core/text/LocalizationManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class TextLabel;
}

// Binds the text label of its object to one row of the text table: it shows the display
// language's text whenever it is enabled and on every language change, right-aligned and right
// to left for Arabic. Without the localisation manager the label keeps its scene text.
class LocalizationText : public engine::Component {
public:
    // Set in the scene.
    LocalizationManager::TextFieldNames fieldName = LocalizationManager::TextFieldNames::About;
    bool isChangingRTLAlignment = true;

    std::string currentText;

    static engine::FieldList<LocalizationText> Fields();

    void OnLanguageChanged();
    // Binds the label to another row and shows it.
    void ChangeText(LocalizationManager::TextFieldNames newTextField);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    engine::Ref<engine::TextLabel> textArea;
};

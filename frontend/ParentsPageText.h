#pragma once
#include <string>

#include "core/text/LocalizationManager.h"
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class TextLabel;
}

class ParentsPage;

// The long text of the grown-ups' page, built from rows of the text table in the display
// language, each wrapped in its size and weight tags, and the page's one link. It is rebuilt
// on every language change; a touch on its link opens the birth-year gate.
class ParentsPageText : public engine::Component, public engine::IPointerClickHandler {
public:
    // Set in the scene.
    bool isShowingExternalLinks = true;

    std::string currentText;
    LocalizationManager::TextFieldNames fieldName = LocalizationManager::TextFieldNames::About;

    static engine::FieldList<ParentsPageText> Fields();

    void BuildText();
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static constexpr float japaneseFontSize = 28;

    void Append(const LocalizationManager& localization, LocalizationManager::TextFieldNames row, const char* before,
                const char* after);
    void AppendExternalLink(const LocalizationManager& localization);

    engine::Ref<engine::TextLabel> textArea;
    engine::Ref<ParentsPage> scriptParentPage;
    // The scene's size, for every language but Japanese.
    float sceneFontSize = 0;
};

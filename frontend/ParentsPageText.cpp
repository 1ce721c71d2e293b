/*
 * Assembles one tagged string from a fixed table of text rows and puts it on the text label of the
 * same object. Awake finds the label and the page, keeps the scene's font size and subscribes to
 * the language change; BuildText then runs at once and again on each change, from an empty string.
 * Rows go in by table order, with the link block last. A click takes another path: the label is
 * asked which link lies under the pointer, and that link goes to the ParentsPage, whose gate
 * stands in front of it.
 */
#include "frontend/ParentsPageText.h"

#include "frontend/MainMenuManager.h"
#include "frontend/ParentsPage.h"
#include "platform/app/Engine.h"
#include "platform/text/TextLabel.h"

namespace {
using Field = LocalizationManager::TextFieldNames;
using Languages = LocalizationManager::Languages;

// `before` opens the tags and `after` closes them, so a row has to close what it opens or its
// style runs on into the rows that follow.
struct WrappedRow {
    Field row;
    const char* before;
    const char* after;
};

constexpr const char* kHeading = "<size=80%><b>";
constexpr const char* kHeadingEnd = "\n</b></size>";
constexpr const char* kBody = "<size=75%>";
constexpr const char* kBodyEnd = "\n\n</size>";

// The page, row by row; the image captions and the other link rows are not part of it.
constexpr WrappedRow kPage[] = {
    {Field::Welcome, "", "\n"},
    {Field::PlayWorld, "<size=110%><b>", "\n\n</size></b>"},
    {Field::PlayWorldText, kBody, kBodyEnd},
    {Field::HowToPlay, "<size=110%>", "\n\n</size>"},
    {Field::Navigation, kHeading, kHeadingEnd},
    {Field::NavigationText1, kBody, kBodyEnd},
    {Field::NavigationText2, kBody, kBodyEnd},
    {Field::NavigationText3, kBody, kBodyEnd},
    {Field::Characters, kHeading, kHeadingEnd},
    {Field::CharactersText1, kBody, kBodyEnd},
    {Field::CharactersText2, kBody, kBodyEnd},
    {Field::CharactersText3, kBody, kBodyEnd},
    {Field::CharactersText4, kBody, kBodyEnd},
    {Field::Objects, kHeading, kHeadingEnd},
    {Field::ObjectsText1, kBody, kBodyEnd},
    {Field::ObjectsText2, kBody, kBodyEnd},
    {Field::ObjectsText3, kBody, kBodyEnd},
    {Field::Houses, kHeading, kHeadingEnd},
    {Field::HousesText1, kBody, kBodyEnd},
    {Field::HousesText2, kBody, kBodyEnd},
    {Field::Tools, kHeading, kHeadingEnd},
    {Field::ToolsText1, kBody, kBodyEnd},
    {Field::ToolsText2, kBody, kBodyEnd},
    {Field::ToolsText3, kBody, kBodyEnd},
    {Field::Storystarters, kHeading, kHeadingEnd},
    {Field::StorystartersText, kBody, kBodyEnd},
    {Field::Multitouch, kHeading, kHeadingEnd},
    {Field::MultitouchText, kBody, kBodyEnd},
    {Field::SaveReset, kHeading, kHeadingEnd},
    {Field::SaveResetText, kBody, kBodyEnd},
    {Field::About, kHeading, kHeadingEnd},
    {Field::AboutText1, kBody, kBodyEnd},
    {Field::AboutText2, kBody, kBodyEnd},
    {Field::AboutText3, kBody, kBodyEnd},
};
}  // namespace

engine::FieldList<ParentsPageText> ParentsPageText::Fields() {
    return engine::FieldList<ParentsPageText>().Add("isShowingExternalLinks", &ParentsPageText::isShowingExternalLinks);
}

void ParentsPageText::Awake() {
    textArea = GetComponent<engine::TextLabel>();
    scriptParentPage = object().engine().FindObjectOfType<ParentsPage>(true);
    if (!textArea) {
        engine::Log::Error("The page text on " + object().Path() + " has no text label");
        return;
    }
    // Has to be read before the first BuildText, which may overwrite the label's size: read later,
    // the Japanese 28 could be taken for the scene's size and kept for the other languages.
    sceneFontSize = textArea->fontSize;
    // Returns before subscribing, so the label keeps the text it has and a later language change
    // does not fill it in.
    if (!LocalizationManager::Instance()) {
        engine::Log::Editor("Localization manager is null");
        return;
    }
    // The lambda holds a bare `this`; OnDestroy removes the subscription by the same key, so the
    // event does not call into a destroyed component.
    MainMenuManager::languageChangedEvent.Subscribe(this, [this] { BuildText(); });
    BuildText();
}

void ParentsPageText::OnDestroy() { MainMenuManager::languageChangedEvent.Unsubscribe(this); }

void ParentsPageText::BuildText() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    engine::TextLabel* label = textArea.Get();
    if (!localization || !label) return;
    currentText.clear();
    const Languages language = localization->displayLanguage();
    // Size, alignment and direction are each set on every build, whatever the language, so
    // changing from Japanese or Arabic to another language undoes their special settings.
    label->fontSize = language == Languages::Japanese ? japaneseFontSize : sceneFontSize;
    const bool arabic = language == Languages::Arabic;
    label->horizontalAlignment = arabic ? engine::HorizontalAlignment::Right : engine::HorizontalAlignment::Left;
    label->isRightToLeftText = arabic;
    for (const WrappedRow& row : kPage) Append(*localization, row.row, row.before, row.after);
    if (isShowingExternalLinks) AppendExternalLink(*localization);
    label->text = currentText;
}

// The row's enumerator, as a string, is the key into the text table. `fieldName` keeps the last
// row handled: after a full build that is Link1Text, or AboutText3 when the link is switched off.
void ParentsPageText::Append(const LocalizationManager& localization, Field row, const char* before, const char* after) {
    fieldName = row;
    currentText += before;
    currentText += localization.GetText(engine::EnumString(row));
    currentText += after;
}

// The table's hyperlink entry has to come without scheme and closing slash, since both are added
// here. The address goes into the link tag, while the visible caption is the same row's translated
// text.
void ParentsPageText::AppendExternalLink(const LocalizationManager& localization) {
    Append(localization, Field::VisitUs, kHeading, "\n\n</b></size>");
    const std::string link = "http://" + localization.GetHyperlink(engine::EnumString(Field::Link1Text)) + "/";
    fieldName = Field::Link1Text;
    currentText += "<size=75%><link=\"" + link + "\"><color=blue>" + localization.GetText(engine::EnumString(Field::Link1Text)) +
                   "</color></link></size><br><br>";
}

void ParentsPageText::OnPointerClick(engine::PointerEventData& eventData) {
    // A missing label gives an empty link, which is treated like a click beside the link: nothing
    // happens.
    const std::string link = textArea ? textArea->FindIntersectingLink(eventData.position) : std::string();
    if (link.empty()) return;
    if (ParentsPage* page = scriptParentPage.Get())
        page->GoToLink(link);
    else
        engine::Log::Warning("No grown-ups' page to open the link " + link);
}

/*
 * Turns a click on a label into a request to the grown-ups' page. Awake finds both, and a click
 * parses the label's rich text for its first link.
 */
#include "frontend/OpenHyperlinks.h"

#include "frontend/ParentsPage.h"
#include "platform/app/Engine.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLabel.h"

void OpenHyperlinks::Awake() {
    textArea = GetComponent<engine::TextLabel>();
    // True includes inactive objects in the search, so a hidden page is found too.
    scriptParentPage = object().engine().FindObjectOfType<ParentsPage>(true);
}

void OpenHyperlinks::OnPointerClick(engine::PointerEventData&) {
    const engine::TextLabel* label = textArea.Get();
    if (!label) return;
    for (const engine::StyledSpan& span : engine::ParseRichText(label->text)) {
        if (span.style.link.empty()) continue;
        if (ParentsPage* page = scriptParentPage.Get())
            page->GoToLink(span.style.link);
        else
            engine::Log::Warning("No grown-ups' page to open the link " + span.style.link);
        // Stops after the first link, even if the page was absent.
        return;
    }
}

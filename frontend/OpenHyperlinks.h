#pragma once
#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/scene/Component.h"

namespace engine {
class TextLabel;
}

class ParentsPage;

// Makes a text with a link clickable: a touch anywhere on the label hands its first link to the
// grown-ups' page, whose gate alone opens links. A label without a link, or a scene without the
// page, does nothing.
class OpenHyperlinks : public engine::Component, public engine::IPointerClickHandler {
public:
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Awake() override;

private:
    engine::Ref<engine::TextLabel> textArea;
    engine::Ref<ParentsPage> scriptParentPage;
};

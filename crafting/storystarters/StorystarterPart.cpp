#include "crafting/storystarters/StorystarterPart.h"

#include "crafting/storystarters/StorystarterManager.h"
#include "crafting/storystarters/StorystarterPartSnapArea.h"
#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/FindInParents.h"
#include "crafting/tools/parts/InSameScene.h"
#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

engine::FieldList<StorystarterPart> StorystarterPart::Fields() {
    return engine::FieldList<StorystarterPart>().Add("imageColliderRadius", &StorystarterPart::imageColliderRadius);
}

void StorystarterPart::Awake() {
    scriptStorystarterManager = InSameScene<StorystarterManager>(object());
    storystarterPartImage = GetComponent<engine::Image>();
}

bool StorystarterPart::IsDraggedBy(engine::FingerId finger) const { return m_DraggingIcon && draggingFinger_ == finger; }

void StorystarterPart::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Canvas* canvas = FindInParents<engine::Canvas>(&object());
    StorystarterManager* manager = scriptStorystarterManager.Get();
    if (!canvas || !manager || !storystarterPartImage || m_DraggingIcon || manager->numberOfPartsDragged > 0) return;
    m_DraggingIcon = DragGhost::Make(*canvas, {storystarterPartImage->sprite, imageColliderRadius, std::nullopt});
    m_DraggingPlane = canvas->GetComponent<engine::RectTransform>();
    draggingFinger_ = eventData.fingerId;
    OnDrag(eventData);
    SwitchStorystarterPartVisible(false);
    manager->TogglePartDragging(true);
}

void StorystarterPart::OnDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId) || !m_DraggingPlane) return;
    DragGhost::FollowFinger(*m_DraggingIcon, *m_DraggingPlane, eventData);
}

void StorystarterPart::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId)) return;
    StorystarterManager* manager = scriptStorystarterManager.Get();
    StorystarterPartSnapArea* slot = manager ? manager->currentSnapArea.Get() : nullptr;
    // An inactive slot would refuse the part, which would then show nowhere.
    if (slot && slot->isAreaActive && slot->isPartInsideArea) {
        slot->ChangeCurrentImage(storystarterPartImage->sprite, this);
        PlaceSpecificPart();
    } else {
        SwitchStorystarterPartVisible(true);
    }
    object().engine().Destroy(m_DraggingIcon.Get());
    m_DraggingIcon = nullptr;
    if (manager) manager->TogglePartDragging(false);
}

void StorystarterPart::SwitchStorystarterPartVisible(bool isVisible) {
    if (storystarterPartImage) storystarterPartImage->SetEnabled(isVisible);
}

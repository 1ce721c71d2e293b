/*
 * Runs a shelf part's drag from press to drop, calling the variants' hooks at fixed points. The
 * press hides the shelf picture and tells the manager a drag has begun; the release asks the
 * manager's current slot whether it takes the part, then removes the ghost and ends the drag with
 * the manager.
 */
#include "crafting/tools/parts/ToolBasicPart.h"

#include "core/audio/AudioManager.h"
#include "crafting/tools/ToolManager.h"
#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/FindInParents.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "platform/app/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {
constexpr const char* kFailSound = "partPlaced_fail";
}

engine::FieldList<ToolBasicPart> ToolBasicPart::Fields() {
    return engine::FieldList<ToolBasicPart>().Add("imageColliderRadius", &ToolBasicPart::imageColliderRadius);
}

void ToolBasicPart::Awake() {
    scriptToolManager = ToolManager::OfScene(object());
    basePartImage = GetComponent<engine::Image>();
}

bool ToolBasicPart::IsDraggedBy(engine::FingerId finger) const { return m_DraggingIcon && draggingFinger_ == finger; }

void ToolBasicPart::OnBeginDrag(engine::PointerEventData& eventData) {
    engine::Canvas* canvas = FindInParents<engine::Canvas>(&object());
    ToolManager* manager = scriptToolManager.Get();
    // All checks come before the first change, so a refused press leaves the shelf and the manager
    // as they were.
    if (!canvas || !manager || !basePartImage || m_DraggingIcon || manager->numberOfPartsDragged() > 0) return;
    BeforeGhostMade();
    engine::Object* ghost = DragGhost::Make(*canvas, {basePartImage->sprite, imageColliderRadius, std::nullopt});
    m_DraggingIcon = ghost;
    m_DraggingPlane = canvas->GetComponent<engine::RectTransform>();
    draggingFinger_ = eventData.fingerId;
    // Needs the ghost, the plane and the finger stored above, since OnDrag returns early without
    // them.
    OnDrag(eventData);
    SwitchCraftingPartVisible(false);
    manager->TogglePartDragging(true);
    AfterGhostMade(*ghost);
}

void ToolBasicPart::OnDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId) || !m_DraggingPlane) return;
    DragGhost::FollowFinger(*m_DraggingIcon, *m_DraggingPlane, eventData);
}

void ToolBasicPart::OnEndDrag(engine::PointerEventData& eventData) {
    if (!IsDraggedBy(eventData.fingerId)) return;
    if (ToolPartSnapArea* slot = SlotUnderGhost()) {
        // The shelf picture stays hidden on this path, as OnBeginDrag left it.
        partIsOnStage = true;
        PlaceIn(*slot);
    } else {
        SwitchCraftingPartVisible(true);
        // A part missed straight from the shelf has the flag false and plays the sound. One
        // dragged out of the slot has it true, so that miss is silent, but the flag is then
        // cleared and the next miss sounds.
        if (!partIsOnStage) AudioManager::PlaySound(kFailSound, &transform());
        partIsOnStage = false;
    }
    object().engine().Destroy(m_DraggingIcon.Get());
    m_DraggingIcon = nullptr;
    // Pairs with the true sent in OnBeginDrag; if it were left out, numberOfPartsDragged could
    // stay above zero and block later drags.
    if (ToolManager* manager = scriptToolManager.Get()) manager->TogglePartDragging(false);
    AfterDrop();
}

void ToolBasicPart::PlaceIn(ToolPartSnapArea& slot) { slot.ChangeCurrentImage(basePartImage->sprite, this, nullptr); }

void ToolBasicPart::SwitchCraftingPartVisible(bool isVisible) {
    if (basePartImage) basePartImage->SetEnabled(isVisible);
}

ToolPartSnapArea* ToolBasicPart::SlotUnderGhost() const {
    ToolPartSnapArea* slot = scriptToolManager ? scriptToolManager->currentSnapArea.Get() : nullptr;
    // An inactive slot would refuse the part, which would then show nowhere.
    return slot && slot->isAreaActive && slot->isPartInsideArea ? slot : nullptr;
}

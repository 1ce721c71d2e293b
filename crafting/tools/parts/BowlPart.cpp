/*
 * Extends a basic part with a front picture that follows it through hiding, dragging and placing;
 * without a front image it acts as a single-picture part.
 */
#include "crafting/tools/parts/BowlPart.h"

#include "crafting/tools/parts/DragGhost.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"
#include "platform/ui/Image.h"

engine::FieldList<BowlPart> BowlPart::Fields() {
    return engine::FieldList<BowlPart>::Extending(ToolBasicPart::Fields()).Add("frontPartImage", &BowlPart::frontPartImage);
}

void BowlPart::SwitchCraftingPartVisible(bool isVisible) {
    ToolBasicPart::SwitchCraftingPartVisible(isVisible);
    if (frontPartImage) frontPartImage->SetEnabled(isVisible);
}

void BowlPart::AfterGhostMade(engine::Object& ghost) {
    // The front's world position is turned into the part's own space, so it keeps its offset on
    // the ghost: with no rotation or scaling, a part at (100, 50) and a front at (100, 70) give
    // (0, 20).
    if (!frontPartImage) return;
    // Where the front lies in the part, in canvas units (the objects follow their rectangles).
    const engine::Vector3 front = transform().InverseTransformPoint(frontPartImage->transform().position());
    DragGhost::AddPicture(ghost, frontPartImage->sprite, {front.x, front.y});
}

void BowlPart::PlaceIn(ToolPartSnapArea& slot) {
    // Needs basePartImage to be set; a missing front is passed as a null sprite.
    slot.ChangeCurrentImage(basePartImage->sprite, this, frontPartImage ? frontPartImage->sprite : nullptr);
}

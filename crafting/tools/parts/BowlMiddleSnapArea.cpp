/*
 * Redirects the slot's stage picture to an image outside the slot and hides that image on pick-up
 * and on clearing.
 */
#include "crafting/tools/parts/BowlMiddleSnapArea.h"

#include "platform/ui/Image.h"

engine::FieldList<BowlMiddleSnapArea> BowlMiddleSnapArea::Fields() {
    return engine::FieldList<BowlMiddleSnapArea>().Add("middleImageHolder", &BowlMiddleSnapArea::middleImageHolder);
}

void BowlMiddleSnapArea::Awake() {
    ToolPartSnapArea::Awake();
    // Set after the base Awake, so that the holder is the value that remains.
    stagePartImage = middleImageHolder;
}

void BowlMiddleSnapArea::WhenPickedFromStage() { Hide(middleImageHolder); }

void BowlMiddleSnapArea::ClearTheStage() {
    ToolPartSnapArea::ClearTheStage();
    Hide(middleImageHolder);
}

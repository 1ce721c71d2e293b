/*
 * Keeps the basket's second, front picture in step with the slot: shown with the replacement
 * sprite, hidden when the basket is picked up or the stage is cleared.
 */
#include "crafting/tools/parts/BowlBasketSnapArea.h"

#include "platform/ui/Image.h"

engine::FieldList<BowlBasketSnapArea> BowlBasketSnapArea::Fields() {
    return engine::FieldList<BowlBasketSnapArea>().Add("frontPartImage", &BowlBasketSnapArea::frontPartImage);
}

void BowlBasketSnapArea::ShowReplacement(const engine::SpritePtr& replacementSprite) {
    if (frontPartImage) ShowResized(*frontPartImage, replacementSprite);
}

void BowlBasketSnapArea::WhenPickedFromStage() { Hide(frontPartImage); }

// The base class clears the slot's own state; the front picture is added by this class, so it must
// be hidden here.
void BowlBasketSnapArea::ClearTheStage() {
    ToolPartSnapArea::ClearTheStage();
    Hide(frontPartImage);
}

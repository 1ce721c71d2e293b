#pragma once
#include "crafting/tools/parts/ToolPartSnapArea.h"

// The bowl's basket slot: a placed basket also shows its front picture in front of the middle.
class BowlBasketSnapArea : public ToolPartSnapArea {
public:
    engine::Ref<engine::Image> frontPartImage;

    static engine::FieldList<BowlBasketSnapArea> Fields();

    void WhenPickedFromStage() override;
    void ClearTheStage() override;

protected:
    void ShowReplacement(const engine::SpritePtr& replacementSprite) override;
};

#pragma once
#include "crafting/tools/parts/ToolBasicPart.h"

// A bowl part drawn as two pictures: its own (the back) and a front one that lies over the
// craft's middle. Both hide and show together, the ghost carries both, and the slot gets the front
// as its second picture.
class BowlPart : public ToolBasicPart {
public:
    engine::Ref<engine::Image> frontPartImage;

    static engine::FieldList<BowlPart> Fields();

    void SwitchCraftingPartVisible(bool isVisible) override;

protected:
    void AfterGhostMade(engine::Object& ghost) override;
    void PlaceIn(ToolPartSnapArea& slot) override;
};

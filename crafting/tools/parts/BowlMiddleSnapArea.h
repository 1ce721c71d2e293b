#pragma once
#include "crafting/tools/parts/ToolPartSnapArea.h"

// The bowl's middle slot: the placed part shows in an image elsewhere on the craft (the holder),
// not in the slot's own image.
class BowlMiddleSnapArea : public ToolPartSnapArea {
public:
    engine::Ref<engine::Image> middleImageHolder;

    static engine::FieldList<BowlMiddleSnapArea> Fields();

    void WhenPickedFromStage() override;
    void ClearTheStage() override;

protected:
    void Awake() override;
};

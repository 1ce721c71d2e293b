#pragma once
#include <vector>

#include "crafting/tools/SceneTemplate.h"
#include "crafting/tools/ToolTile.h"

// The tile of the kinds whose parts are placed freely on a base (food, plant): after the fixed
// parts it shows up to maxNumberOfParts placed parts where the child put them, at the tile's scale.
class ComplexTile : public ToolTile {
public:
    static constexpr int maxNumberOfParts = 10;
    // The tile is smaller than the making page by this factor.
    static constexpr float kPositionScale = 0.7f;

    SceneTemplate<engine::Image> partTemplate;

    static engine::FieldList<ComplexTile> Fields();

    // Makes the part images "Part_1" to "Part_10" beside the template and hides the template.
    void Initialize() override;
    // The fixed parts, then the placed parts in record order: each name after the fixed ones with
    // the interface position of the same index. The arrays are read up to the shorter one.
    void SetupCraftImage(const CraftInfoPtr& record) override;

    const std::vector<engine::Ref<engine::Image>>& parts() const { return parts_; }

private:
    std::vector<engine::Ref<engine::Image>> parts_;
};

#pragma once
#include "crafting/tools/ToolStepsManager.h"

namespace engine {
class EdgeCollider2D;
class PolygonCollider2D;
class Transform;
}  // namespace engine

class BaseSnapArea;

// A workshop whose last step places parts freely on the part chosen in the slot before it (food,
// plant). The world side of the making page (the base "Base", the edge round the stage and the
// parts' twins) lives under a holder that stands where the start page stands, so the twins lie
// under the making page and their places there are the craft's places in the world.
class FreePlacementManager : public ToolStepsManager {
public:
    engine::Ref<BaseSnapArea> scriptBaseSnapArea;
    // The world object "Base", with its sprite renderer: it takes the shape of the chosen part.
    engine::Ref<engine::PolygonCollider2D> baseCollider;
    // A part whose twin touches it is not kept.
    engine::Ref<engine::EdgeCollider2D> stageEdgeCollider;

protected:
    using ToolStepsManager::ToolStepsManager;

    // The kinds' fields; the kinds' files include what these fields read.
    template <class Kind>
    static engine::FieldList<Kind> FreePlacementFields();

    // The holder of the base, the edge and the twins.
    virtual engine::Transform* worldSideHolder() const = 0;

    // Once before the first frame: the holder moves to the start page, which the opening put under
    // the world's camera.
    void Start() override;
    void PrepareFreeStep() override;
    void ClearKindStage() override;
    // The fixed parts' sprites, then the placed parts' sprites, their places on the page and their
    // twins' places under the holder.
    CraftInfoPtr SetSpecificCraft() override;

private:
    void ToggleWorldSide(bool isOn);
};

template <class Kind>
engine::FieldList<Kind> FreePlacementManager::FreePlacementFields() {
    return engine::FieldList<Kind>::Extending(ToolManager::Fields())
        .Add("scriptBaseSnapArea", &Kind::scriptBaseSnapArea)
        .Add("baseCollider", &Kind::baseCollider)
        .Add("stageEdgeCollider", &Kind::stageEdgeCollider);
}

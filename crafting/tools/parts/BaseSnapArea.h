#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerEventData.h"
#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"
#include "platform/scene/Template.h"

namespace engine {
class Image;
}

class ToolManager;
class ToolPartPointer;
class ToolSnapPart;

// The base of the free-placement step, on the base's interface image. It makes a fixed set of
// stage copies ("Part1", "Part2", ...) beside its copy template and as many world-side twins beside
// its twin template (the twins' holder is that template's parent), and places a copy where a free
// part is dropped. The copy stays if, one physics step later, its twin touches "Base" or a placed
// part's twin and no edge; Next with its star shows exactly while a part is placed. A drop with
// every copy placed is ignored, silently.
class BaseSnapArea : public engine::Component {
public:
    int maxNumberOfToolParts = 10;
    engine::Template toolPartTemplate;
    engine::Template toolCraftPointerTemplate;
    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<engine::Image> baseImage;
    std::vector<engine::Ref<ToolSnapPart>> toolParts;
    std::vector<engine::Ref<ToolPartPointer>> toolPartPointers;

    static engine::FieldList<BaseSnapArea> Fields();

    void PlaceToolPartOnBase(const engine::PointerEventData& releasedFinger, engine::Image& sourceImage,
                             ToolSnapPart& draggedPart);
    void RemoveToolPartFromBase();
    // The placed copies' images and their places on the crafted object, in copy order.
    std::vector<engine::Image*> GetToolPartImages() const;
    std::vector<engine::Vector2> GetToolPartPositions() const;
    // Every part off the base.
    void ClearTheStage();
    int numberOfToolPartsPlaced() const { return numberOfToolPartsPlaced_; }

protected:
    void Awake() override;

private:
    void MakeCopies();
    engine::Routine PlacementCheck(engine::PointerEventData releasedFinger, engine::Ref<engine::Image> sourceImage,
                                   engine::Ref<ToolSnapPart> copy, engine::Ref<ToolSnapPart> draggedPart);
    void AddPlacedPart();

    int numberOfToolPartsPlaced_ = 0;
};

#pragma once
#include <vector>

#include "crafting/tools/parts/FreePart.h"
#include "platform/core/Ref.h"

namespace engine {
class Image;
}  // namespace engine

class BaseSnapArea;
class ToolManager;
class ToolPartPointer;

// A free part of the food and plant bases, on the shelf or as one of the base's stage copies.
// Dropped, it hands itself to the base, which places a stage copy where the finger let go; the
// copy stays if its twin then touches the base or a placed part and no edge. A placed copy dragged
// again comes off the base first. One part drag at a time in the workshop, across all fingers.
class ToolSnapPart : public FreePart {
public:
    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<BaseSnapArea> scriptBaseSnapArea;
    engine::Ref<engine::Image> toolPartImage;
    engine::Ref<ToolPartPointer> scriptToolPartPointer;
    bool isConnectedToBase = false;
    // Placed parts whose twins touch this one's; kept on both sides.
    std::vector<engine::Ref<ToolSnapPart>> connectedParts;
    // On a copy: set while placed, and during its check when the dropped part came from the stage.
    bool partIsOnStage = false;

    void SetToolPartPointer(ToolPartPointer* twin) { scriptToolPartPointer = twin; }
    engine::Image* GetImage() const { return toolPartImage.Get(); }
    engine::Vector2 GetLocalPositiion() const { return localPositionToObject; }

    // The copy and its twin go where the finger let go (nothing moves where that point cannot be
    // found); its links are renewed.
    void PlacePart(const engine::PointerEventData& releasedFinger);
    // Decides from what the twin touches whether the copy stays, and shows it with the source's
    // picture if so; a part from the shelf that cannot stay sounds the fail.
    bool IsPartPlaced(const engine::Image& sourceImage, bool draggedPartIsOnStage);
    // Off the base: parts attached only through this one stay where they are.
    void RemovePart();
    // Off the base at a clearing; links and twin stay until the copy is placed again.
    void ResetPart();

protected:
    void Awake() override;
    engine::Image* PartImage() const override { return toolPartImage.Get(); }
    bool MayBeLifted() const override;
    void Lift() override;
    void Drop(const engine::PointerEventData& releasedFinger) override;

private:
    void Unlink();
};

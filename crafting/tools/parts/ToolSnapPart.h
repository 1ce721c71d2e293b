#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/PointerHandlers.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

namespace engine {
class Canvas;
class Image;
class Object;
class RectTransform;
}  // namespace engine

class BaseSnapArea;
class ToolManager;
class ToolPartPointer;

// A free part, on the shelf or as one of the base's stage copies. Dragged (as a ghost, see
// DragGhost) and dropped, it hands itself to the base, which places a stage copy where the finger
// let go; the copy stays if its twin then touches the base or a placed part and no edge. A placed
// copy dragged again comes off the base first. A drag belongs to the finger that started it.
class ToolSnapPart : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
public:
    engine::Ref<ToolManager> scriptToolManager;
    engine::Ref<BaseSnapArea> scriptBaseSnapArea;
    engine::Ref<engine::Image> toolPartImage;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> m_DraggingPlane;
    engine::Ref<engine::Object> m_DraggingIcon;
    bool isPlaced = false;
    engine::Ref<ToolPartPointer> scriptToolPartPointer;
    // The twin's local position at the last placement: the part's place on the crafted object.
    engine::Vector2 localPositionToObject{};
    bool isConnectedToBase = false;
    // Placed parts whose twins touch this one's; kept on both sides.
    std::vector<engine::Ref<ToolSnapPart>> connectedParts;
    // On a copy: set while placed, and during its check when the dropped part came from the stage.
    bool partIsOnStage = false;


    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    void SetToolPartPointer(ToolPartPointer* twin) { scriptToolPartPointer = twin; }
    engine::Image* GetImage() const { return toolPartImage.Get(); }
    engine::Vector2 GetLocalPositiion() const { return localPositionToObject; }
    bool IsDraggedBy(engine::FingerId finger) const;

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

private:
    void Link(ToolSnapPart& other);
    void Unlink();

    engine::FingerId draggingFinger_ = 0;
};

#pragma once
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Scrolls its content rectangle inside its own rectangle (the viewport, which also clips what is
// drawn and touched). A drag moves the content with the finger; released, the content keeps its
// speed and slows by decelerationRate per second (0.135: to 13.5 % after one second) when inertia
// is on. The content never moves past its edges: it stops at the viewport's side.
class ScrollRect : public Component {
public:
    Ref<RectTransform> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    float decelerationRate = 0.135f;

    // Driven by the touch system with screen points.
    void OnBeginDrag(Vector2 screen);
    void OnDrag(Vector2 screen);
    void OnEndDrag(Vector2 screen);
    bool isDragging() const { return dragging_; }
    // Canvas units per second.
    Vector2 velocity() const { return velocity_; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void MoveContent(Vector2 canvasDelta);
    float CanvasUnitsPerPixel() const;

    bool dragging_ = false;
    Vector2 lastPointer_;
    Vector2 velocity_;
    Vector2 dragSinceFrame_;
};

}  // namespace engine

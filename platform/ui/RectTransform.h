#pragma once
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/ui/Rect.h"

namespace engine {

class Canvas;

// The rectangle of an interface element, placed in its parent's rectangle: the anchors are
// fractions of the parent's rectangle (equal anchors pin a point, different ones stretch), the
// pivot is the fraction of this rectangle that sits at the anchored position (an offset from the
// anchors' pivot point), and sizeDelta is the size beyond the anchors' span. Units are the
// canvas's: reference pixels on a screen canvas, the canvas object's local units on a world one.
// Interface rectangles are axis-aligned: the objects' rotations below the canvas are not used. An
// element's own local scale (x and y) scales its rectangle about its pivot where it is drawn and
// hit (a pulsing star); its children are laid out in the unscaled rectangle.
// On a world canvas the object's local position and the rectangle agree both ways: the object's
// local position is the rectangle's pivot point from the parent's pivot point, in canvas units, so
// colliders and sounds on an element are where it is drawn; and an object moved by code (or given
// a new parent) takes its rectangle with it. On a screen canvas the objects' positions are not used.
class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100, 100};

    // The rectangle in canvas units, from the canvas rectangle's origin.
    Rect CanvasRect() const;
    // The same scaled about the pivot by the object's local scale: where it is drawn and hit.
    Rect ScaledCanvasRect() const;
    // The scaled rectangle on the screen in pixels (bottom-left origin); for a world canvas, the
    // box around its corners as the canvas's event camera sees them.
    Rect ScreenRect() const;
    // The root canvas this element belongs to, or none.
    Canvas* canvas() const;
    // Sets sizeDelta so the rectangle gets this size with the current anchors.
    void SetSize(Vector2 size);
    // On a world canvas: takes a move of the object into the rectangle, then writes the
    // rectangle's place into the object's local position. The layout pass does this every frame.
    void SyncObjectPosition();

protected:
    void Awake() override;

private:
    const RectTransform* ParentRect() const;
    Rect LaidOutRect() const;
    // The unscaled rectangle's pivot point from the parent rectangle's pivot point.
    Vector2 PivotFromParentPivot() const;
    bool IsOnWorldCanvas() const;
    // A moved object (or one under a new parent) puts its rectangle's pivot at its local position.
    void AdoptObjectMove();

    // What the last sync wrote, so a move by code is told from a place already agreed.
    bool placed_ = false;
    Vector2 placedLocal_{};
    const Transform* placedParent_ = nullptr;
};

}  // namespace engine

/*
 * Computes interface rectangles by recursion up the parents to the root canvas, whose own
 * rectangle ends it. Nothing is cached, so a changed anchor, size or parent shows at the next
 * read. The last synced local position and parent are remembered, and a difference from them
 * counts as a move of the object, which is folded into anchoredPosition before a rectangle is read
 * or a position is written.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Object.h"
#include "platform/ui/Canvas.h"

namespace engine {

const RectTransform* RectTransform::ParentRect() const {
    const Transform* parent = transform().parent();
    return parent ? parent->object().GetComponent<RectTransform>() : nullptr;
}

Rect RectTransform::CanvasRect() const {
    if (const Canvas* own = GetComponent<Canvas>(); own && own->isRootCanvas()) return own->rect();
    // Reading the rectangle must see a move of the object made since the last sync; the adoption
    // only brings the two descriptions of one place together.
    const_cast<RectTransform*>(this)->AdoptObjectMove();
    return LaidOutRect();
}

// Does not adopt a move first, unlike CanvasRect(); AdoptObjectMove() gets here through
// PivotFromParentPivot() and would otherwise call itself without end. Example in x: parent 0 to
// 200, anchors 0 and 1, sizeDelta -20, pivot 0.5, anchoredPosition 5 give size 180, pivot point
// 105 and a rectangle from 15 to 195.
Rect RectTransform::LaidOutRect() const {
    const RectTransform* parent = ParentRect();
    const Rect outer = parent ? parent->CanvasRect() : Rect{};
    const Vector2 lo{outer.x + anchorMin.x * outer.width, outer.y + anchorMin.y * outer.height};
    const Vector2 hi{outer.x + anchorMax.x * outer.width, outer.y + anchorMax.y * outer.height};
    const Vector2 size{hi.x - lo.x + sizeDelta.x, hi.y - lo.y + sizeDelta.y};
    const Vector2 at{lo.x + (hi.x - lo.x) * pivot.x + anchoredPosition.x, lo.y + (hi.y - lo.y) * pivot.y + anchoredPosition.y};
    return {at.x - pivot.x * size.x, at.y - pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::ScaledCanvasRect() const {
    const Rect r = CanvasRect();
    // A root canvas is placed and scaled by its object's transform already.
    if (const Canvas* own = GetComponent<Canvas>(); own && own->isRootCanvas()) return r;
    const Vector3 scale = transform().localScale();
    if (scale.x == 1 && scale.y == 1) return r;
    // The pivot point stays fixed while the size changes: x 0, width 100, pivot 0.5 and scale 1.2
    // give x -10, width 120. A negative scale counts by its magnitude.
    const Vector2 at{r.x + pivot.x * r.width, r.y + pivot.y * r.height};
    const float width = std::abs(r.width * scale.x), height = std::abs(r.height * scale.y);
    return {at.x - pivot.x * width, at.y - pivot.y * height, width, height};
}

Rect RectTransform::ScreenRect() const {
    const Canvas* root = canvas();
    const Rect r = ScaledCanvasRect();
    if (!root) return r;
    const Vector2 a = root->CanvasToScreen(r.min()), b = root->CanvasToScreen(r.max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Walks to the top without stopping at the first canvas, so with nested canvases the outermost one
// is returned.
Canvas* RectTransform::canvas() const {
    Canvas* found = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->object().GetComponent<Canvas>()) found = c;
    return found;
}

namespace {
Vector2 PivotPointOf(const Rect& r, Vector2 pivot) { return {r.x + pivot.x * r.width, r.y + pivot.y * r.height}; }
}  // namespace

Vector2 RectTransform::PivotFromParentPivot() const {
    const RectTransform* parent = ParentRect();
    Vector2 parentPivot{};
    if (parent) {
        const Canvas* parentCanvas = parent->GetComponent<Canvas>();
        // A root canvas's rectangle lies round its object's origin.
        if (!parentCanvas || !parentCanvas->isRootCanvas()) parentPivot = PivotPointOf(parent->CanvasRect(), parent->pivot);
    }
    return PivotPointOf(LaidOutRect(), pivot) - parentPivot;
}

bool RectTransform::IsOnWorldCanvas() const {
    const Canvas* root = canvas();
    return root && root->renderMode == Canvas::RenderMode::WorldSpace;
}

// Changing anchoredPosition shifts the pivot point one for one, so adding the difference puts the
// pivot at the object's position: synced at x 10 and moved to 15, the rectangle goes 5 to the
// right. If position and parent are unchanged, the rectangle wins, which lets edits to anchors or
// anchoredPosition through.
void RectTransform::AdoptObjectMove() {
    if (!placed_) return;
    const Vector2 local = transform().localPosition().XY();
    if (local == placedLocal_ && transform().parent() == placedParent_) return;
    anchoredPosition = anchoredPosition + (local - PivotFromParentPivot());
    placedLocal_ = local;
    placedParent_ = transform().parent();
}

void RectTransform::SyncObjectPosition() {
    if (const Canvas* own = GetComponent<Canvas>(); own && own->isRootCanvas()) return;
    if (!IsOnWorldCanvas()) {
        // Forgets the last sync, so the first one after a return to a world canvas writes the
        // rectangle's place and does not take the object's position for a move.
        placed_ = false;
        return;
    }
    // Has to come before the write below, which would overwrite a move made since the last sync.
    AdoptObjectMove();
    const Vector2 at = PivotFromParentPivot();
    transform().SetLocalPosition({at.x, at.y, transform().localPosition().z});
    placedLocal_ = at;
    placedParent_ = transform().parent();
    placed_ = true;
}

void RectTransform::Awake() { SyncObjectPosition(); }

void RectTransform::SetSize(Vector2 size) {
    const Rect now = CanvasRect();
    // Adding the difference cancels the anchors' span: with span 200 and sizeDelta -20 the width
    // is 180, and asking for 150 gives sizeDelta -50.
    sizeDelta = {sizeDelta.x + size.x - now.width, sizeDelta.y + size.y - now.height};
}

}  // namespace engine

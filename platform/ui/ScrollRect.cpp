/*
 * Moves a content rectangle by dragging and lets it glide after release. Screen points become
 * canvas distances, and both the drag and the glide go through MoveContent, which holds the
 * limits. Update measures the speed while dragging and spends it afterwards.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"

namespace engine {

float ScrollRect::CanvasUnitsPerPixel() const {
    const RectTransform* own = GetComponent<RectTransform>();
    if (!own) return 1;
    const Rect screen = own->ScreenRect(), canvas = own->CanvasRect();
    // The ratio of widths serves both axes; a rectangle with no screen width falls back to 1.
    return screen.width > 0 ? canvas.width / screen.width : 1;
}

void ScrollRect::OnBeginDrag(Vector2 screen) {
    dragging_ = true;
    lastPointer_ = screen;
    // A new touch stops a glide in progress.
    velocity_ = {};
    dragSinceFrame_ = {};
}

void ScrollRect::OnDrag(Vector2 screen) {
    if (!dragging_) return;
    const Vector2 delta = (screen - lastPointer_) * CanvasUnitsPerPixel();
    lastPointer_ = screen;
    // Several drags may arrive between two updates, so their distances are summed for the speed.
    dragSinceFrame_ = dragSinceFrame_ + delta;
    MoveContent(delta);
}

void ScrollRect::OnEndDrag(Vector2 screen) {
    // The last movement has to be applied while dragging_ is still true, or OnDrag would ignore
    // it.
    OnDrag(screen);
    dragging_ = false;
    if (!inertia) velocity_ = {};
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = {};
}

void ScrollRect::Update() {
    const float dt = object().engine().clock().deltaTime();
    // A stopped clock would make the division below fail.
    if (dt <= 0) return;
    if (dragging_) {
        // The speed the content had over the last frame; kept when the finger lets go.
        velocity_ = dragSinceFrame_ * (1 / dt);
        dragSinceFrame_ = {};
        return;
    }
    // The decay alone never reaches zero, so a speed under 1 unit per second ends the glide.
    if (velocity_.Magnitude() < 1) {
        velocity_ = {};
        return;
    }
    MoveContent(velocity_ * dt);
    // The power makes the slowdown independent of frame rate: at 0.135, two half-second steps each
    // keep about 0.367, together 0.135.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    const RectTransform* view = GetComponent<RectTransform>();
    if (!c || !view) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    const Rect viewport = view->CanvasRect(), now = c->CanvasRect();
    // How far the content may move each way before an edge comes inside the viewport.
    auto clampAxis = [](float d, float contentMin, float contentSize, float viewMin, float viewSize) {
        // Content from 0 to 300 in a viewport from 0 to 100 may move by -200 to 0. The zeros keep
        // lowest at or below highest, as std::clamp requires, and hold content smaller than the
        // viewport still once it lies inside.
        const float lowest = std::min(0.0f, viewMin + viewSize - (contentMin + contentSize));
        const float highest = std::max(0.0f, viewMin - contentMin);
        return std::clamp(d, lowest, highest);
    };
    const Vector2 allowed{clampAxis(delta.x, now.x, now.width, viewport.x, viewport.width),
                          clampAxis(delta.y, now.y, now.height, viewport.y, viewport.height)};
    // A shortened move means that an edge was reached, so the speed ends on that axis only.
    if (allowed.x != delta.x) velocity_.x = 0;
    if (allowed.y != delta.y) velocity_.y = 0;
    c->anchoredPosition = c->anchoredPosition + allowed;
}

}  // namespace engine

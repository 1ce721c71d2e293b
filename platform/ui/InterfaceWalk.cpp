/*
 * Lists root canvases by render mode and walks the objects under one of them, passing each visitor
 * the screen area left by the scrolling rectangles above. Drawing order comes from visiting a
 * parent before its children.
 */
#include "platform/ui/InterfaceWalk.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/DrawOrder.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace engine {
namespace {
void Walk(Object& o, Rect clip, const std::function<void(Object&, const Rect&)>& visit) {
    // Stopping here drops the whole subtree, not just this object.
    if (!o.activeInHierarchy() || o.IsBeingDestroyed()) return;
    visit(o, clip);
    // The clip narrows after the visit, so a scrolling rectangle's own picture is not cut by its
    // viewport. The clip is passed by value, which keeps the cut from reaching siblings.
    if (const ScrollRect* scroll = o.GetComponent<ScrollRect>(); scroll && scroll->enabled())
        if (const RectTransform* viewport = o.GetComponent<RectTransform>()) clip = clip.Intersect(viewport->ScreenRect());
    for (Transform* child : o.transform().children()) Walk(child->object(), clip, visit);
}

std::vector<Canvas*> RootCanvases(const Engine& engine, Canvas::RenderMode mode) {
    std::vector<Canvas*> found;
    // Nested canvases are left out because the walk from their root already reaches them; listing
    // them too would visit their elements twice.
    for (Canvas* c : engine.FindObjectsOfType<Canvas>())
        if (c->enabled() && c->renderMode == mode && c->isRootCanvas()) found.push_back(c);
    return found;
}
}  // namespace

void ForEachInterfaceObject(const Canvas& canvas, const std::function<void(Object&, const Rect&)>& visit) {
    const ScreenSize& screen = canvas.object().engine().screen();
    Walk(canvas.object(), {0, 0, static_cast<float>(screen.width), static_cast<float>(screen.height)}, visit);
}

std::vector<Canvas*> ScreenCanvasesBackToFront(const Engine& engine) {
    std::vector<Canvas*> canvases = RootCanvases(engine, Canvas::RenderMode::ScreenSpaceOverlay);
    // With fewer than two canvases there is nothing to sort, so no DrawOrder is built.
    if (canvases.size() < 2) return canvases;
    const DrawOrder order(engine);
    std::stable_sort(canvases.begin(), canvases.end(), [&](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return order.HierarchyIndex(a->object()) < order.HierarchyIndex(b->object());
    });
    return canvases;
}

std::vector<Canvas*> WorldCanvases(const Engine& engine) { return RootCanvases(engine, Canvas::RenderMode::WorldSpace); }

}  // namespace engine

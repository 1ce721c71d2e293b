/*
 * Gathers the images and labels under a screen point, front-most first. Each canvas is walked in
 * drawing order and its own hits are reversed, then whole canvases are appended, the screen ones
 * before the world ones. A canvas's hits therefore stay together in the result.
 */
#include "platform/ui/InterfaceHits.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "platform/render/DrawOrder.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InterfaceWalk.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<InterfaceHit> HitsIn(const Canvas& canvas, Vector2 screen) {
    std::vector<InterfaceHit> hits;
    ForEachInterfaceObject(canvas, [&](Object& o, const Rect& clip) {
        // This skips one object, not the walk: its children are still visited with their own clip.
        if (!clip.Contains(screen)) return;
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            // A hit is made per component, so an object can appear more than once, each time with
            // the same button.
            InterfaceHit hit{&o, nullptr, nullptr, o.GetComponent<Button>()};
            if (auto* image = dynamic_cast<Image*>(c.get()); image && image->raycastTarget && image->HitsAt(screen)) {
                hit.image = image;
            } else if (auto* label = dynamic_cast<TextLabel*>(c.get()); label && label->raycastTarget) {
                const RectTransform* rect = label->GetComponent<RectTransform>();
                // A label is hit anywhere in its rectangle, with no test of its glyphs, and one
                // without a rectangle is never hit.
                if (!rect || !rect->ScreenRect().Contains(screen)) continue;
                hit.label = label;
            } else {
                continue;
            }
            hits.push_back(hit);
        }
    });
    std::reverse(hits.begin(), hits.end());
    return hits;
}
}  // namespace

std::vector<InterfaceHit> InterfaceElementsAt(const Engine& engine, Vector2 screen) {
    std::vector<InterfaceHit> all;
    auto screens = ScreenCanvasesBackToFront(engine);
    for (auto it = screens.rbegin(); it != screens.rend(); ++it) {
        auto hits = HitsIn(**it, screen);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    auto worlds = WorldCanvases(engine);
    const DrawOrder order(engine);
    std::stable_sort(worlds.begin(), worlds.end(), [&](const Canvas* a, const Canvas* b) {
        // The greater key comes first, the reverse of drawing order, and the stable sort leaves
        // canvases with equal keys as WorldCanvases returned them.
        return order.KeyOf(a->object(), a->sortingLayerName, a->sortingOrder, 0) >
               order.KeyOf(b->object(), b->sortingLayerName, b->sortingOrder, 0);
    });
    for (const Canvas* canvas : worlds) {
        auto hits = HitsIn(*canvas, screen);
        all.insert(all.end(), hits.begin(), hits.end());
    }
    return all;
}

}  // namespace engine

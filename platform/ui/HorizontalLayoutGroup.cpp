/*
 * Lays active child rectangles out in a row and measures the space they need. Arranging and
 * measuring share one child filter and read the children's current sizes, so both count the same
 * children.
 */
#include "platform/ui/HorizontalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
std::vector<RectTransform*> LaidOutChildren(const Transform& t) {
    std::vector<RectTransform*> children;
    for (Transform* child : t.children())
        if (RectTransform* r = child->object().GetComponent<RectTransform>(); r && child->object().activeSelf())
            children.push_back(r);
    return children;
}
}  // namespace

void HorizontalLayoutGroup::Arrange() {
    float x = paddingLeft;
    for (RectTransform* child : LaidOutChildren(transform())) {
        const Rect r = child->CanvasRect();
        // Equal anchors have no span, so sizeDelta becomes the whole size. The rectangle is read
        // first because CanvasRect depends on the anchors changed here.
        child->anchorMin = child->anchorMax = {0, 0.5f};
        child->sizeDelta = r.size();
        // The position is the pivot's, not the left edge's: with paddingLeft 10, spacing 5 and
        // widths 40 and 20 at pivot 0.5, the children get x 30 and 65.
        child->anchoredPosition = {x + child->pivot.x * r.width,
                                   (paddingBottom - paddingTop) / 2 + (child->pivot.y - 0.5f) * r.height};
        x += r.width + spacing;
    }
}

std::optional<Vector2> HorizontalLayoutGroup::preferredSize() const {
    const auto children = LaidOutChildren(transform());
    float width = paddingLeft + paddingRight, height = 0;
    for (const RectTransform* child : children) {
        const Rect r = child->CanvasRect();
        width += r.width;
        height = std::max(height, r.height);
    }
    // The guard also keeps the unsigned size() - 1 from wrapping when there are no children.
    if (children.size() > 1) width += spacing * static_cast<float>(children.size() - 1);
    return Vector2{width, height + paddingTop + paddingBottom};
}

}  // namespace engine

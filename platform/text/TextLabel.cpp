/*
 * Feeds a label's fields and rectangle to the text layout and keeps the latest result. Link lookup
 * and preferred size both go through layout(), so they read the same cached lines.
 */
#include "platform/text/TextLabel.h"

#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"

namespace engine {
namespace {
// Each setting that affects the layout has to be compared here; one left out would let layout()
// return a stale result after it changed.
bool SameSettings(const TextLayoutSettings& a, const TextLayoutSettings& b) {
    return a.pixelSize == b.pixelSize && a.color == b.color && a.horizontal == b.horizontal && a.vertical == b.vertical &&
           a.wrap == b.wrap && a.rightToLeft == b.rightToLeft && a.box == b.box;
}
}  // namespace

float TextLabel::PixelsPerCanvasUnit() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return 1;
    const Rect canvas = rect->CanvasRect(), screen = rect->ScreenRect();
    // A canvas rectangle 50 high shown 100 pixels high gives 2, so font size 36 becomes 72 pixels.
    return canvas.height > 0 ? screen.height / canvas.height : 1;
}

TextLayoutSettings TextLabel::Settings() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    TextLayoutSettings s;
    s.pixelSize = fontSize * PixelsPerCanvasUnit();
    s.color = color;
    s.horizontal = horizontalAlignment;
    s.vertical = verticalAlignment;
    s.wrap = enableWordWrapping;
    s.rightToLeft = isRightToLeftText;
    s.box = rect ? rect->ScreenRect().size() : Vector2{0, 0};
    return s;
}

const TextLayout& TextLabel::layout() const {
    const TextLayoutSettings settings = Settings();
    if (!cache_.valid || cache_.text != text || !SameSettings(cache_.settings, settings)) {
        cache_ = {text, settings, LayOutText(text, settings), true};
    }
    return cache_.layout;
}

std::string TextLabel::FindIntersectingLink(Vector2 screen) const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    // Link areas are measured from the box's corner, so the screen point is moved there first.
    return layout().LinkAt(screen - rect->ScreenRect().min());
}

std::optional<Vector2> TextLabel::preferredSize() const {
    const float scale = PixelsPerCanvasUnit();
    const Vector2 pixels = layout().size;
    return Vector2{pixels.x / scale, pixels.y / scale};
}

}  // namespace engine

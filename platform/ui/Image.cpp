/*
 * Works out a picture's natural size, its place on the screen, its tint and whether a point
 * touches it. HitsAt builds on DrawnScreenRect, so the empty bars left by preserveAspect take no
 * touches.
 */
#include "platform/ui/Image.h"

#include "platform/scene/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
    RectTransform* rect = GetComponent<RectTransform>();
    if (rect && sprite) rect->SetSize({static_cast<float>(sprite->pixelWidth()), static_cast<float>(sprite->pixelHeight())});
}

std::optional<Vector2> Image::preferredSize() const {
    if (!sprite) return std::nullopt;
    return Vector2{static_cast<float>(sprite->pixelWidth()), static_cast<float>(sprite->pixelHeight())};
}

Rect Image::DrawnScreenRect() const {
    const RectTransform* rect = GetComponent<RectTransform>();
    if (!rect) return {};
    Rect r = rect->ScreenRect();
    // Either height being zero would lead to a division by zero below, so the full rectangle is
    // returned.
    if (!preserveAspect || !sprite || sprite->pixelHeight() == 0 || r.height == 0) return r;
    const float aspect = static_cast<float>(sprite->pixelWidth()) / sprite->pixelHeight();
    // A square sprite in a 200 by 100 rectangle takes this branch: w is 100 and the picture moves
    // in by 50 on each side.
    if (r.width / r.height > aspect) {
        const float w = r.height * aspect;
        return {r.x + (r.width - w) / 2, r.y, w, r.height};
    }
    const float h = r.width / aspect;
    return {r.x, r.y + (r.height - h) / 2, r.width, h};
}

Color Image::drawnColor() const {
    const Button* button = GetComponent<Button>();
    const Color tint = button ? button->stateTint() : Color{1, 1, 1, 1};
    return {color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a};
}

bool Image::HitsAt(Vector2 screen) const {
    const Rect r = DrawnScreenRect();
    if (!r.Contains(screen) || r.width <= 0 || r.height <= 0) return false;
    const float u = (screen.x - r.x) / r.width, v = (screen.y - r.y) / r.height;
    // The fill is a fraction of the drawn width, not of the whole rectangle.
    if (u > fillAmount) return false;
    if (alphaHitTestMinimumThreshold <= 0 || !sprite || !sprite->texture) return true;
    const Texture& t = *sprite->texture;
    // Contains accepts the far edges, where u is 1 and the index would be one past the last pixel.
    // Row 0 is read at the top of the picture, hence 1 - v.
    const int x = std::min(t.width - 1, static_cast<int>(u * t.width));
    const int y = std::min(t.height - 1, static_cast<int>((1 - v) * t.height));
    return t.AlphaAt(x, y) / 255.0f >= alphaHitTestMinimumThreshold;
}

}  // namespace engine

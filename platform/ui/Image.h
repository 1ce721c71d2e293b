#pragma once
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/ui/PreferredSize.h"
#include "platform/ui/Rect.h"

namespace engine {

// A picture filling its RectTransform, tinted by its colour (and by its button's inert look).
// Without a sprite it is a plain rectangle of its colour. A fill amount below 1 shows only the
// left part. As a touch target it takes touches inside its rectangle, and with an alpha hit-test
// threshold above 0 only where the picture is at least that opaque.
class Image : public Component, public PreferredSize {
public:
    SpritePtr sprite;
    Color color{1, 1, 1, 1};
    bool preserveAspect = false;
    float fillAmount = 1;
    bool raycastTarget = true;
    float alphaHitTestMinimumThreshold = 0;

    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();
    std::optional<Vector2> preferredSize() const override;
    // Where the picture is drawn on the screen: the rectangle, or the centred fit of the sprite's
    // proportions in it when preserving the aspect.
    Rect DrawnScreenRect() const;
    // The colour drawn: the image's colour times its button's state tint.
    Color drawnColor() const;
    // Whether a touch at this screen point hits the picture (rectangle, fill and alpha tests).
    bool HitsAt(Vector2 screen) const;
};

}  // namespace engine

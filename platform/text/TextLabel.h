#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/PreferredSize.h"

namespace engine {

// A rich-text label drawn in its RectTransform (tags in platform/text/RichText.h). fontSize is
// in canvas units; the text is laid out at the screen's pixel size so it stays sharp. With the
// right-to-left flag the paragraphs run right to left (text is given in logical order, Arabic
// shaped or not, and reordered once here). As a touch target it takes touches in its rectangle.
class TextLabel : public Component, public PreferredSize {
public:
    std::string text;
    float fontSize = 36;
    Color color{0, 0, 0, 1};
    HorizontalAlignment horizontalAlignment = HorizontalAlignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool enableWordWrapping = true;
    bool isRightToLeftText = false;
    bool raycastTarget = true;

    // The layout on the screen, in pixels from the rectangle's bottom-left corner; kept until an
    // input changes.
    const TextLayout& layout() const;
    // The id of the link under a screen point, or empty when there is none.
    std::string FindIntersectingLink(Vector2 screen) const;
    // The text's size in canvas units (the widest line, all lines), for a content-size fitter.
    std::optional<Vector2> preferredSize() const override;

private:
    float PixelsPerCanvasUnit() const;
    TextLayoutSettings Settings() const;

    struct Cache {
        std::string text;
        TextLayoutSettings settings;
        TextLayout layout;
        bool valid = false;
    };
    mutable Cache cache_;
};

}  // namespace engine

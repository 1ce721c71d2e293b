#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EnumNames.h"
#include "platform/math/Vector.h"

namespace engine {

class FontFace;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

template <>
struct EnumTraits<HorizontalAlignment> {
    static constexpr std::array<std::string_view, 3> names{"Left", "Center", "Right"};
};
template <>
struct EnumTraits<VerticalAlignment> {
    static constexpr std::array<std::string_view, 3> names{"Top", "Middle", "Bottom"};
};

struct TextLayoutSettings {
    float pixelSize = 36;  // the font size in screen pixels
    Color color{0, 0, 0, 1};
    HorizontalAlignment horizontal = HorizontalAlignment::Left;
    VerticalAlignment vertical = VerticalAlignment::Top;
    bool wrap = true;
    // The paragraph direction: right to left puts the first word at the right.
    bool rightToLeft = false;
    Vector2 box{400, 100};  // the label's rectangle in pixels
};

struct PlacedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    int pixelSize = 0;
    Vector2 pen;  // on the baseline, in pixels from the box's bottom-left corner
    Color color;
};

struct LinkArea {
    std::string id;
    Vector2 min, max;  // in pixels from the box's bottom-left corner
};

// Rich text laid out in a box: glyphs shaped (HarfBuzz) in visual order (FriBidi), lines broken
// at spaces (and between Japanese characters) when wrapping, aligned in the box.
struct TextLayout {
    std::vector<PlacedGlyph> glyphs;
    std::vector<LinkArea> links;
    Vector2 size;  // the widest line and the height of all lines: the label's preferred size
    int lineCount = 0;

    // The id of the link at a point of the box, or empty.
    std::string LinkAt(Vector2 boxPoint) const;
};

TextLayout LayOutText(std::string_view richText, const TextLayoutSettings& settings);

}  // namespace engine

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"

namespace engine {

// The look a stretch of rich text asks for; unset values come from the label.
struct TextStyle {
    float sizeScale = 1;
    bool bold = false;
    std::optional<Color> color;
    std::string link;  // the id of the link it belongs to, or empty
    bool operator==(const TextStyle&) const = default;
};

struct StyledSpan {
    std::string text;  // "<br>" becomes "\n"
    TextStyle style;
};

// Splits rich text into spans. Tags: <size=N%>, <b>, <color=name|#RRGGBB[AA]>, <link="id"> (also
// link=id), each closed by </size>, </b>, </color>, </link>; and <br>. Mis-nesting is forgiven: a
// closing tag closes its latest open tag of that kind and whatever was opened after it; a closing
// tag with nothing to close is ignored; tags left open run to the end. Anything that is not one of
// these tags, such as "a < b" or "<unknown>", stays as text, so no text is ever lost.
std::vector<StyledSpan> ParseRichText(std::string_view text);
// The text without its tags.
std::string StripRichText(std::string_view text);
// A colour by name (red, green, blue, white, black, yellow, orange, purple, grey...) or #RRGGBB[AA].
std::optional<Color> ParseTextColor(std::string_view value);

}  // namespace engine

#pragma once
#include <string>
#include <string_view>

namespace engine {

// Replaces Arabic letters by their contextual presentation forms (isolated, initial, medial,
// final; lam with alef as one ligature) so that text reads correctly where no shaping engine
// joins the letters. Rich-text tags are copied unchanged and do not break the joining of the
// letters around them; diacritics do not either. The text stays in logical order: the label's
// bidirectional layout puts it right to left, so it is reversed exactly once. Digits are kept
// as they are (Western digits).
std::string ShapeArabic(std::string_view text);

}  // namespace engine

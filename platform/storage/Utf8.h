#pragma once
#include <string_view>

namespace engine {

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF),
// which is all a JSON file can hold.
bool IsValidUtf8(std::string_view text);

}  // namespace engine

#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// Whether text is well-formed UTF-8 (no overlong forms, surrogates or code points past U+10FFFF),
// which is all a JSON file can hold.
bool IsValidUtf8(std::string_view text);

// The length of the well-formed sequence that starts at text[at], or 0 when it is malformed.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at);

}  // namespace engine

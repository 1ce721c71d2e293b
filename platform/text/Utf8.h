#pragma once
#include <string>
#include <string_view>

namespace engine {

// Code points of UTF-8 text; a broken byte reads as U+FFFD so no text is ever dropped.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
void AppendUtf8(std::string& out, char32_t c);

}  // namespace engine

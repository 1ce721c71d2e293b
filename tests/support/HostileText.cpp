/*
 * Swaps short tokens in a test text for very large parts, so that the tables can hold small
 * strings.
 */
#include "tests/support/HostileText.h"

#include <string_view>
#include <utility>

namespace test {

std::string Expanded(std::string text) {
    constexpr int kDeep = 100000;
    const std::pair<std::string_view, std::string> parts[] = {
        {"HUGE", std::string((std::size_t{64} << 20) + 1, 'x')},
        {"DEEP", std::string(kDeep, '[') + std::string(kDeep, ']')},
        {"LONG", std::string(std::size_t{1} << 20, 'k')},
    };
    // Searching resumes after the inserted part, so the new text is not scanned again for the same
    // token.
    for (const auto& [token, part] : parts)
        for (auto at = text.find(token); at != std::string::npos; at = text.find(token, at + part.size()))
            text.replace(at, token.size(), part);
    return text;
}

}  // namespace test

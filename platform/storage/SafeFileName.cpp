/*
 * Maps the bytes of a name to a file stem and back. Encoding works byte by byte, so one UTF-8
 * character can become several escapes. Decoding undoes the escapes, then encodes the result again
 * and accepts the stem only if it comes out identical.
 */
#include "platform/storage/SafeFileName.h"

namespace engine {
namespace {

constexpr std::string_view hexDigits = "0123456789ABCDEF";
constexpr std::string_view safePunctuation = " _-(),";

bool IsSafe(char c) {
    const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    return letterOrDigit || safePunctuation.find(c) != std::string_view::npos;
}

std::optional<int> HexValue(char c) {
    const auto at = hexDigits.find(c);
    if (at == std::string_view::npos) return std::nullopt;
    return static_cast<int>(at);
}

}  // namespace

std::optional<std::string> EncodeFileName(std::string_view name) {
    std::string stem;
    for (const char c : name) {
        if (IsSafe(c)) {
            stem += c;
        } else {
            // char may be signed, and a negative value would give a negative index after the
            // shift. As unsigned, byte 0xC3 splits into 12 and 3 and is written %C3.
            const auto byte = static_cast<unsigned char>(c);
            stem += '%';
            stem += hexDigits[byte >> 4];
            stem += hexDigits[byte & 0xF];
        }
    }
    if (stem.empty() || stem.size() > maxEncodedFileNameLength) return std::nullopt;
    return stem;
}

std::optional<std::string> DecodeFileName(std::string_view stem) {
    std::string name;
    for (std::size_t at = 0; at < stem.size(); ++at) {
        if (stem[at] != '%') {
            name += stem[at];
            continue;
        }
        // Both digits must lie inside the stem: in "a%4" the % is at 1, and 1 + 2 reaches the size
        // 3, so it is refused.
        if (at + 2 >= stem.size()) return std::nullopt;
        const auto high = HexValue(stem[at + 1]), low = HexValue(stem[at + 2]);
        if (!high || !low) return std::nullopt;
        name += static_cast<char>(*high * 16 + *low);
        at += 2;
    }
    // Only the one stem EncodeFileName makes counts, so a name is never listed twice.
    if (EncodeFileName(name) != stem) return std::nullopt;
    return name;
}

}  // namespace engine

/*
 * Reads, checks and displays data from outside the program under fixed limits. ReadOutsideFile and
 * NestsDeeperThan bound what reaches the JSON parser, the name functions build a path only from
 * plain characters, and ShownWriter collects escaped text for messages. A refusal comes back as an
 * empty result, with a short reason where the caller needs one.
 */
#include "platform/outside/OutsideInput.h"

#include <array>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <utility>

#include "platform/storage/Utf8.h"

namespace engine {
namespace {

constexpr std::size_t shownTextLength = 120;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

std::string HexByte(unsigned char byte) {
    // Room for the backslash, the x, two hex digits and the terminator: byte 7 becomes \x07.
    std::array<char, 5> text{};
    std::snprintf(text.data(), text.size(), "\\x%02X", byte);
    return text.data();
}

// The escaped form of the character that starts at text[at], and how many bytes it takes.
std::pair<std::string, std::size_t> EscapedAt(std::string_view text, std::size_t at, bool quoted) {
    // Where char is signed, bytes from 0x80 up are negative and would pass the control-character
    // test below without this cast.
    const auto byte = static_cast<unsigned char>(text[at]);
    switch (byte) {
        case '\\': return {"\\\\", 1};
        case '\n': return {"\\n", 1};
        case '\r': return {"\\r", 1};
        case '\t': return {"\\t", 1};
        case '"': return {quoted ? "\\\"" : "\"", 1};
        default: break;
    }
    if (byte < 0x20 || byte == 0x7F) return {HexByte(byte), 1};
    const std::size_t length = Utf8SequenceLength(text, at);
    // An invalid sequence uses up just one byte, so the caller still advances and tries again at
    // the next one.
    if (length == 0) return {HexByte(byte), 1};
    return {std::string(text.substr(at, length)), length};
}

}  // namespace

Checked<std::string> ReadOutsideFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in.is_open()) return {std::nullopt, "it cannot be opened"};
    std::string text;
    std::array<char, 1 << 16> buffer;
    // Read in pieces rather than by the reported size, so that a file that never ends stops too.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0) {
        // The last, short read fails but still counts its bytes, so they are kept: 70000 bytes
        // arrive as 65536 and then 4464.
        const auto got = static_cast<std::size_t>(in.gcount());
        if (text.size() + got > maxInputBytes) return {std::nullopt, outside_detail::SizeProblem()};
        text.append(buffer.data(), got);
    }
    // Reaching the end sets the eof and fail bits but not bad, so this picks out real read errors.
    if (in.bad()) return {std::nullopt, "it cannot be read"};
    return {std::move(text), {}};
}

bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false, escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closers at depth 0 are ignored, so stray ones cannot hide later nesting: "]][[["
            // still counts to 3.
            --depth;
        }
    }
    return false;
}

std::string ShownText(std::string_view text) {
    outside_detail::ShownWriter out(shownTextLength);
    out.Text(text, false);
    const bool cut = out.full();
    std::string shown = out.Finish();
    // Counts the bytes of the original text, not the escaped ones: 200 letters show as 120, then
    // "... (200 bytes)".
    if (cut) shown += " (" + std::to_string(text.size()) + " bytes)";
    return shown;
}

bool IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > maxAssetNameLength) return false;
    for (const char c : name)
        if (!IsNameCharacter(c)) return false;
    return true;
}

std::optional<std::filesystem::path> AssetFile(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view extension) {
    if (!IsPlainName(name)) return std::nullopt;
    return folder / (std::string(name) + std::string(extension));
}

bool IsRegularFile(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

namespace outside_detail {

std::string SizeProblem() { return "larger than " + std::to_string(maxInputBytes >> 20) + " MiB"; }

std::string DepthProblem() { return "nested deeper than " + std::to_string(maxJsonDepth) + " levels"; }

std::string SyntaxProblem(std::size_t byte) { return "not valid JSON (at byte " + std::to_string(byte) + ")"; }

// A piece goes in whole or not at all, so an escape or a multi-byte character is never split.
// After the first that does not fit, even shorter ones are dropped, which keeps the result an
// unbroken beginning of the message.
void ShownWriter::Raw(std::string_view piece) {
    if (cut_) return;
    if (out_.size() + piece.size() > limit_) {
        cut_ = true;
        return;
    }
    out_ += piece;
}

void ShownWriter::Text(std::string_view text, bool quoted) {
    if (quoted) Raw("\"");
    for (std::size_t at = 0; at < text.size() && !cut_;) {
        const auto [piece, length] = EscapedAt(text, at, quoted);
        Raw(piece);
        at += length;
    }
    if (quoted) Raw("\"");
}

// The dots come on top of the limit, so a cut text may exceed it by three bytes. The text is moved
// out, so this must be the last call that uses it.
std::string ShownWriter::Finish() {
    if (cut_) out_ += "...";
    return std::move(out_);
}

}  // namespace outside_detail

}  // namespace engine

/*
 * Chooses a presentation form for each Arabic letter from the letters on either side of it. The
 * text is decoded and cut into pieces, one per tag or character; ShapeArabic walks them in order,
 * asks Neighbour for the letters around the current one, and takes the matching form from the
 * Letters table. The pieces keep their original code points while the result grows separately, so
 * a letter already shaped still counts as a neighbour for the next.
 */
#include "platform/text/ArabicShaping.h"

#include <map>
#include <optional>
#include <vector>

#include "platform/text/Utf8.h"

namespace engine {
namespace {
// Presentation forms of a letter; a right-joining letter has no initial or medial form.
struct Forms {
    // An initial of 0 marks a letter that never joins to the one after it; dual() rests on this.
    char32_t isolated, final, initial = 0, medial = 0;
    bool dual() const { return initial != 0; }
};

const std::map<char32_t, Forms>& Letters() {
    static const std::map<char32_t, Forms> letters = [] {
        std::map<char32_t, Forms> m;
        // The forms lie at consecutive code points, so the first gives the rest: dual(0x0628,
        // 0xFE8F) yields 0xFE8F isolated, 0xFE90 final, 0xFE91 initial and 0xFE92 medial. A
        // right-joining letter takes just the first two.
        auto right = [&](char32_t c, char32_t first) { m[c] = {first, static_cast<char32_t>(first + 1)}; };
        auto dual = [&](char32_t c, char32_t first) {
            m[c] = {first, static_cast<char32_t>(first + 1), static_cast<char32_t>(first + 2), static_cast<char32_t>(first + 3)};
        };
        // This letter joins on neither side: it has no initial form, and JoinsBackward excludes it
        // by its code.
        m[0x0621] = {0xFE80, 0xFE80};
        right(0x0622, 0xFE81), right(0x0623, 0xFE83), right(0x0624, 0xFE85), right(0x0625, 0xFE87);
        dual(0x0626, 0xFE89), right(0x0627, 0xFE8D), dual(0x0628, 0xFE8F), right(0x0629, 0xFE93);
        dual(0x062A, 0xFE95), dual(0x062B, 0xFE99), dual(0x062C, 0xFE9D), dual(0x062D, 0xFEA1);
        dual(0x062E, 0xFEA5), right(0x062F, 0xFEA9), right(0x0630, 0xFEAB), right(0x0631, 0xFEAD);
        right(0x0632, 0xFEAF), dual(0x0633, 0xFEB1), dual(0x0634, 0xFEB5), dual(0x0635, 0xFEB9);
        dual(0x0636, 0xFEBD), dual(0x0637, 0xFEC1), dual(0x0638, 0xFEC5), dual(0x0639, 0xFEC9);
        dual(0x063A, 0xFECD), dual(0x0641, 0xFED1), dual(0x0642, 0xFED5), dual(0x0643, 0xFED9);
        dual(0x0644, 0xFEDD), dual(0x0645, 0xFEE1), dual(0x0646, 0xFEE5), dual(0x0647, 0xFEE9);
        right(0x0648, 0xFEED), right(0x0649, 0xFEEF), dual(0x064A, 0xFEF1);
        dual(0x067E, 0xFB56), dual(0x0686, 0xFB7A), right(0x0698, 0xFB8A), dual(0x06A9, 0xFB8E);
        dual(0x06AF, 0xFB92), dual(0x06CC, 0xFBFC);
        m[0x0640] = {0x0640, 0x0640, 0x0640, 0x0640};  // tatweel joins on both sides
        return m;
    }();
    return letters;
}

// Lam followed by these alefs becomes one ligature: isolated form, final form.
std::optional<std::pair<char32_t, char32_t>> LamAlef(char32_t alef) {
    switch (alef) {
        case 0x0622: return {{0xFEF5, 0xFEF6}};
        case 0x0623: return {{0xFEF7, 0xFEF8}};
        case 0x0625: return {{0xFEF9, 0xFEFA}};
        case 0x0627: return {{0xFEFB, 0xFEFC}};
        default: return std::nullopt;
    }
}

bool IsMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }

// The text cut into letters, marks and other characters, with tags set apart.
struct Piece {
    std::u32string text;
    bool tag = false;
};

std::vector<Piece> SplitTags(const std::u32string& text) {
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < text.size();) {
        // Whatever stands between '<' and the next '>' counts as a tag. A '<' that is never closed
        // falls through and becomes an ordinary character. No piece is ever empty, so callers may
        // read text[0].
        if (text[i] == U'<') {
            const auto end = text.find(U'>', i);
            if (end != std::u32string::npos) {
                pieces.push_back({text.substr(i, end - i + 1), true});
                i = end + 1;
                continue;
            }
        }
        pieces.push_back({std::u32string(1, text[i]), false});
        ++i;
    }
    return pieces;
}

// The index of the next (or previous) letter-like piece, skipping tags and marks; -1 if another
// character (a space, a digit) comes first.
int Neighbour(const std::vector<Piece>& pieces, int from, int step) {
    // The size is cast to int so that a backward walk ends at -1 instead of comparing it as a huge
    // unsigned number.
    for (int i = from + step; i >= 0 && i < static_cast<int>(pieces.size()); i += step) {
        if (pieces[i].tag || IsMark(pieces[i].text[0])) continue;
        return Letters().contains(pieces[i].text[0]) ? i : -1;
    }
    return -1;
}

// at() throws for a character outside the table, so pass only letters found by Neighbour or
// checked with contains.
bool JoinsForward(char32_t c) { return Letters().at(c).dual(); }
bool JoinsBackward(char32_t c) { return c != 0x0621; }
}  // namespace

std::string ShapeArabic(std::string_view text) {
    std::vector<Piece> pieces = SplitTags(DecodeUtf8(text));
    std::u32string out;
    for (int i = 0; i < static_cast<int>(pieces.size()); ++i) {
        const char32_t c = pieces[i].text[0];
        if (pieces[i].tag || !Letters().contains(c)) {
            out += pieces[i].text;
            continue;
        }
        const int prev = Neighbour(pieces, i, -1), next = Neighbour(pieces, i, +1);
        // A join needs both sides to agree, and the previous letter applied the same two tests as
        // its joinNext. For 0x0628 0x0627 0x0628 the result is 0xFE91 (initial), 0xFE8E (final),
        // 0xFE8F (isolated), because the middle letter does not join forward.
        const bool joinPrev = prev >= 0 && JoinsForward(pieces[prev].text[0]) && JoinsBackward(c);
        if (c == 0x0644 && next >= 0) {
            if (auto ligature = LamAlef(pieces[next].text[0])) {
                out += joinPrev ? ligature->second : ligature->first;
                // The alef is part of the ligature; what lies between (marks, tags) is kept.
                for (int k = i + 1; k < next; ++k) out += pieces[k].text;
                // The loop's own increment then steps past the alef. The letter after it still
                // finds that alef as its previous neighbour, and so does not join to the ligature.
                i = next;
                continue;
            }
        }
        const bool joinNext = next >= 0 && JoinsForward(c) && JoinsBackward(pieces[next].text[0]);
        const Forms& f = Letters().at(c);
        out += joinPrev && joinNext ? f.medial : joinPrev ? f.final : joinNext ? f.initial : f.isolated;
    }
    return EncodeUtf8(out);
}

}  // namespace engine

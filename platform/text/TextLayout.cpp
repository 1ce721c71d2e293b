/*
 * Turns rich text into positioned glyphs and link rectangles for one label. LayOutText parses the
 * text into spans, splits them at newlines into paragraphs, cuts each paragraph into unbreakable
 * shaped pieces, and wraps those into lines; a single Placer then sets all the lines in the box.
 * Characters, pieces and glyph clusters are indices into the paragraph's text, and styles are
 * indices into the span list, so both must stay unchanged until placing is done. Pieces stay in
 * logical order through wrapping and trimming and turn to visual order only when their line is
 * placed.
 */
#include "platform/text/TextLayout.h"

#include <fribidi.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text/FontSet.h"
#include "platform/text/RichText.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {
// Noto's line metrics, as fractions of the font size.
constexpr float kAscent = 1.07f, kDescent = 0.30f;

// Advance and offsets are already in pixels. The cluster counts from the start of the paragraph,
// not of the piece, so it compares directly with Piece::start and Piece::end.
struct ShapedGlyph {
    unsigned index;
    float advance, offsetX, offsetY;
    unsigned cluster;  // the character of the paragraph it came from
};

// A run of characters with one style, font, direction and size that never breaks inside.
struct Piece {
    std::size_t start = 0, end = 0;
    FriBidiLevel level = 0;
    int style = 0;
    FontFace* face = nullptr;
    int pixelSize = 0;
    std::vector<ShapedGlyph> glyphs;
    float width = 0;
};

struct Line {
    std::vector<Piece> pieces;
    float width = 0, ascent = 0, descent = 0;
};

// Both members have the same length: a character and its style are always added together.
struct Paragraph {
    std::u32string text;
    std::vector<int> styles;  // per character, an index into the spans
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }
bool BreaksAnywhere(char32_t c) { return FontSet::ScriptOf(c) == FontSet::Script::Japanese; }

// There is always at least one paragraph, and a newline itself is stored in none. "a\n" gives "a"
// and an empty paragraph, which later becomes a blank line of its own.
std::vector<Paragraph> Paragraphs(const std::vector<StyledSpan>& spans) {
    std::vector<Paragraph> paragraphs(1);
    for (std::size_t s = 0; s < spans.size(); ++s)
        for (char32_t c : DecodeUtf8(spans[s].text)) {
            if (c == U'\n') {
                paragraphs.emplace_back();
                continue;
            }
            paragraphs.back().text.push_back(c);
            paragraphs.back().styles.push_back(static_cast<int>(s));
        }
    return paragraphs;
}

// One embedding level per character; odd levels run right to left. FriBidi returns the highest
// level plus one, so zero can only mean failure.
std::vector<FriBidiLevel> Levels(const std::u32string& text, bool rightToLeft) {
    const auto n = static_cast<FriBidiStrIndex>(text.size());
    if (n == 0) return {};
    std::vector<FriBidiCharType> types(n);
    std::vector<FriBidiBracketType> brackets(n);
    std::vector<FriBidiLevel> levels(n);
    const auto* chars = reinterpret_cast<const FriBidiChar*>(text.data());
    fribidi_get_bidi_types(chars, n, types.data());
    fribidi_get_bracket_types(chars, n, types.data(), brackets.data());
    FriBidiParType base = rightToLeft ? FRIBIDI_PAR_RTL : FRIBIDI_PAR_LTR;
    // Without levels (FriBidi out of memory) the text stays in logical order.
    if (!fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), n, &base, levels.data()))
        std::fill(levels.begin(), levels.end(), FriBidiLevel{0});
    return levels;
}

// A piece without a face keeps no glyphs and zero width, so it takes no room on the line.
void Shape(Piece& piece, const std::u32string& text) {
    if (!piece.face) return;
    hb_buffer_t* buffer = hb_buffer_create();
    // HarfBuzz gets the whole paragraph with the piece as a range, so letters at the piece's edges
    // still see their neighbours (Arabic joining needs this) and clusters come out as paragraph
    // indices.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                        static_cast<unsigned>(piece.start), static_cast<int>(piece.end - piece.start));
    // The direction must come from the bidi level; the guess below fills in only properties still
    // unset, such as the script. For right-to-left text HarfBuzz returns the glyphs already in
    // left-to-right visual order.
    hb_buffer_set_direction(buffer, piece.level % 2 ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(piece.face->shaper(), buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &count);
    const float scale = piece.pixelSize / piece.face->unitsPerEm();
    for (unsigned i = 0; i < count; ++i) {
        // After shaping, the codepoint field holds the font's glyph index, no longer a character.
        piece.glyphs.push_back({info[i].codepoint, pos[i].x_advance * scale, pos[i].x_offset * scale,
                                pos[i].y_offset * scale, info[i].cluster});
        piece.width += pos[i].x_advance * scale;
    }
    hb_buffer_destroy(buffer);
}

// A glyph's bitmap grows with the square of its size, so glyphs are drawn at most this tall: larger
// ones (a font size or a size tag of outside text gone wild) would only take memory.
constexpr float kLargestGlyphPixels = 2048;

// The whole pixel size of a glyph, from 1 to kLargestGlyphPixels whatever the size asked.
int GlyphPixels(float size) { return static_cast<int>(std::fmin(kLargestGlyphPixels, std::fmax(1.0f, size + 0.5f))); }

// Keeps references to the paragraph, spans and settings, which must outlive it.
class ParagraphCutter {
public:
    ParagraphCutter(const Paragraph& p, const std::vector<StyledSpan>& spans, const TextLayoutSettings& settings)
        : p_(p), spans_(spans), settings_(settings), levels_(Levels(p.text, settings.rightToLeft)) {}

    // The pieces cover every character once, without gaps. In one style, font and level, "ab cd"
    // becomes "ab " and "cd": spaces stay with the word before them, so a line can break after
    // them.
    std::vector<Piece> Pieces() const {
        std::vector<Piece> pieces;
        if (p_.text.empty()) return pieces;
        FontFace* face = nullptr;
        for (std::size_t i = 0; i < p_.text.size(); ++i) {
            const char32_t c = p_.text[i];
            const TextStyle& style = spans_[p_.styles[i]].style;
            // A space keeps the font before it, so a run of words in one script stays in one font.
            if (!face || !(IsSpace(c) && face->HasGlyph(c))) face = FontSet::Instance().FaceFor(c, style.bold);
            // The empty check has to come first: StartsPiece reads the character before i, and
            // there is none at 0.
            if (pieces.empty() || StartsPiece(i, face, pieces.back())) {
                Piece next;
                next.start = i;
                next.level = levels_[i];
                next.style = p_.styles[i];
                next.face = face;
                next.pixelSize = GlyphPixels(settings_.pixelSize * style.sizeScale);
                pieces.push_back(next);
            }
            pieces.back().end = i + 1;
        }
        // Shaping waits until every piece has its final end, since it works on the whole range.
        for (Piece& piece : pieces) Shape(piece, p_.text);
        return pieces;
    }

private:
    // Needs i of at least 1. A Japanese character is cut off on both sides, so it forms a piece
    // alone and a line may break before or after it.
    bool StartsPiece(std::size_t i, FontFace* face, const Piece& current) const {
        const char32_t c = p_.text[i], before = p_.text[i - 1];
        return p_.styles[i] != current.style || levels_[i] != current.level || face != current.face ||
               (IsSpace(before) && !IsSpace(c)) || BreaksAnywhere(c) || BreaksAnywhere(before);
    }

    const Paragraph& p_;
    const std::vector<StyledSpan>& spans_;
    const TextLayoutSettings& settings_;
    std::vector<FriBidiLevel> levels_;
};

// A line ends without its trailing spaces: they take no room at the edge.
void TrimTrailingSpaces(Line& line, const std::u32string& text) {
    // Runs before the visual reordering, while the last piece is still the end of the line's text.
    // The piece itself stays even if all its glyphs go, so a line of spaces keeps its height.
    if (line.pieces.empty()) return;
    Piece& last = line.pieces.back();
    std::size_t end = last.end;
    while (end > last.start && IsSpace(text[end - 1])) --end;
    // Both widths shrink with each removed glyph, so that alignment and the measured size leave
    // the spaces out.
    std::erase_if(last.glyphs, [&](const ShapedGlyph& g) {
        if (g.cluster < end) return false;
        last.width -= g.advance;
        line.width -= g.advance;
        return true;
    });
}

float TrailingSpaceWidth(const Piece& piece, const std::u32string& text) {
    std::size_t end = piece.end;
    while (end > piece.start && IsSpace(text[end - 1])) --end;
    float width = 0;
    for (const ShapedGlyph& g : piece.glyphs)
        if (g.cluster >= end) width += g.advance;
    return width;
}

std::vector<Line> Wrap(std::vector<Piece> pieces, const std::u32string& text, const TextLayoutSettings& settings) {
    const float limit = settings.wrap ? settings.box.x : std::numeric_limits<float>::infinity();
    std::vector<Line> lines(1);
    for (Piece& piece : pieces) {
        const float solid = piece.width - TrailingSpaceWidth(piece, text);
        // The small tolerance keeps rounding in the summed advances from breaking a line that just
        // fits. The empty check prevents a blank line before an overlong piece.
        if (!lines.back().pieces.empty() && lines.back().width + solid > limit + 0.01f) {
            TrimTrailingSpaces(lines.back(), text);
            lines.emplace_back();
        }
        lines.back().width += piece.width;
        lines.back().pieces.push_back(std::move(piece));
    }
    TrimTrailingSpaces(lines.back(), text);
    for (Line& line : lines) {
        for (const Piece& piece : line.pieces) {
            line.ascent = std::max(line.ascent, piece.pixelSize * kAscent);
            line.descent = std::max(line.descent, piece.pixelSize * kDescent);
        }
        // A blank line has no piece to measure, so it takes the label's own font size; otherwise
        // empty paragraphs would collapse to nothing.
        if (line.pieces.empty()) line.ascent = settings.pixelSize * kAscent, line.descent = settings.pixelSize * kDescent;
    }
    return lines;
}

// Pieces from logical to visual order: from the highest level down to the lowest odd one, every
// run of pieces at that level or above is reversed.
void ReorderVisually(std::vector<Piece>& pieces) {
    if (pieces.empty()) return;
    FriBidiLevel highest = 0, lowestOdd = 255;
    for (const Piece& p : pieces) {
        highest = std::max(highest, p.level);
        if (p.level % 2) lowestOdd = std::min(lowestOdd, p.level);
    }
    // Only whole pieces move, since the glyphs inside each are in visual order already. Pieces A B
    // C D with levels 1 2 2 1 become A C B D at level 2 and D B C A at level 1, so B and C still
    // read left to right.
    for (int level = highest; level >= lowestOdd && level > 0; --level) {
        for (auto it = pieces.begin(); it != pieces.end();) {
            if (it->level < level) {
                ++it;
                continue;
            }
            auto runEnd = std::find_if(it, pieces.end(), [&](const Piece& p) { return p.level < level; });
            std::reverse(it, runEnd);
            it = runEnd;
        }
    }
}

class Placer {
public:
    Placer(TextLayout& out, const std::vector<StyledSpan>& spans, const TextLayoutSettings& settings)
        : out_(out), spans_(spans), settings_(settings) {}

    // The total height must be known before the first line is placed, because the vertical
    // alignment depends on it.
    void Place(std::vector<Line>& lines) {
        float total = 0;
        for (const Line& line : lines) {
            total += line.ascent + line.descent;
            out_.size.x = std::max(out_.size.x, line.width);
        }
        out_.size.y = total;
        out_.lineCount = static_cast<int>(lines.size());
        const float h = settings_.box.y;
        // The upper edge of the first line, with y counting up from the box's bottom. For a box
        // 100 high and 40 of text it is 100, 70 or 40 for top, middle and bottom.
        float top = settings_.vertical == VerticalAlignment::Top      ? h
                    : settings_.vertical == VerticalAlignment::Middle ? (h + total) / 2
                                                                      : total;
        for (Line& line : lines) {
            // Reordering is done per line, after wrapping; reordering a whole paragraph first
            // would put the wrong words on each line.
            ReorderVisually(line.pieces);
            const float baseline = top - line.ascent;
            PlaceLine(line, LineStart(line.width), baseline);
            top -= line.ascent + line.descent;
        }
    }

private:
    // In a box 400 wide, a line of 100 starts at 0, 150 or 300. The start is negative when a
    // centred or right-aligned line is wider than the box.
    float LineStart(float width) const {
        switch (settings_.horizontal) {
            case HorizontalAlignment::Left: return 0;
            case HorizontalAlignment::Center: return (settings_.box.x - width) / 2;
            case HorizontalAlignment::Right: return settings_.box.x - width;
        }
        return 0;
    }

    void PlaceLine(const Line& line, float x, float baseline) {
        for (const Piece& piece : line.pieces) {
            const TextStyle& style = spans_[piece.style].style;
            Color color = style.color.value_or(settings_.color);
            color.a *= settings_.color.a;
            const float start = x;
            for (const ShapedGlyph& g : piece.glyphs) {
                out_.glyphs.push_back({piece.face, g.index, piece.pixelSize, {x + g.offsetX, baseline + g.offsetY}, color});
                x += g.advance;
            }
            // The area takes the height of the whole line, not of the piece, so link parts of
            // different sizes share the same bottom edge and can be joined.
            if (!style.link.empty()) AddLinkArea(style.link, {start, baseline - line.descent}, {x, baseline + line.ascent});
        }
    }

    // Joins an area to the one before it when they touch on the same line: parts from 0 to 50 and
    // 50 to 80 become 0 to 80. Pieces arrive left to right, so only the right edge grows. A link
    // that wraps gets a separate area on each line.
    void AddLinkArea(const std::string& id, Vector2 min, Vector2 max) {
        if (!out_.links.empty()) {
            LinkArea& last = out_.links.back();
            if (last.id == id && std::abs(last.max.x - min.x) < 0.5f && last.min.y == min.y) {
                last.max.x = max.x;
                return;
            }
        }
        out_.links.push_back({id, min, max});
    }

    TextLayout& out_;
    const std::vector<StyledSpan>& spans_;
    const TextLayoutSettings& settings_;
};
}  // namespace

// Edges count as inside, and on a shared edge the area added first wins.
std::string TextLayout::LinkAt(Vector2 p) const {
    for (const LinkArea& area : links)
        if (p.x >= area.min.x && p.x <= area.max.x && p.y >= area.min.y && p.y <= area.max.y) return area.id;
    return {};
}

// Each paragraph is wrapped separately, so a newline always starts a new line. The result copies
// link ids but holds plain pointers to the font faces.
TextLayout LayOutText(std::string_view richText, const TextLayoutSettings& settings) {
    const std::vector<StyledSpan> spans = ParseRichText(richText);
    std::vector<Line> lines;
    for (const Paragraph& paragraph : Paragraphs(spans)) {
        auto paragraphLines = Wrap(ParagraphCutter(paragraph, spans, settings).Pieces(), paragraph.text, settings);
        for (Line& line : paragraphLines) lines.push_back(std::move(line));
    }
    TextLayout layout;
    Placer(layout, spans, settings).Place(lines);
    return layout;
}

}  // namespace engine

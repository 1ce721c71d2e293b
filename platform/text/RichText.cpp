/*
 * Turns tagged text into styled spans in one pass from left to right. ParseRichText looks for each
 * '<', lets ReadTag decide whether the text up to the next '>' is a tag, and hands either the tag
 * or the literal characters to a SpanBuilder. The builder keeps a stack of open tags and works the
 * current style out again from the whole stack after each change, so closing a tag brings back
 * what the outer tags asked for. StripRichText runs the same parse and joins the text.
 */
#include "platform/text/RichText.h"

#include <algorithm>
#include <charconv>
#include <map>

namespace engine {
namespace {
enum class TagKind { Size, Bold, Color, Link };

struct OpenTag {
    TagKind kind;
    float size = 1;
    Color color{};
    std::string link{};
};

struct Tag {
    bool closing = false;
    bool lineBreak = false;
    OpenTag open;
};

// "50%" gives 0.5. The number must fill everything before the '%', so "5x%" is refused, as are
// zero and negative sizes; the caller then leaves the tag as plain text.
std::optional<float> ParsePercent(std::string_view v) {
    if (v.size() < 2 || v.back() != '%') return std::nullopt;
    float n = 0;
    const char* end = v.data() + v.size() - 1;
    const auto [stop, error] = std::from_chars(v.data(), end, n);
    if (error != std::errc() || stop != end || n <= 0) return std::nullopt;
    return n / 100;
}

std::string_view Unquoted(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The tag spelled by the text between '<' and '>', if it is one we know.
std::optional<Tag> ReadTag(std::string_view inner) {
    static const std::map<std::string_view, TagKind> closers{
        {"/size", TagKind::Size}, {"/b", TagKind::Bold}, {"/color", TagKind::Color}, {"/link", TagKind::Link}};
    // The kind here is a filler: SpanBuilder::Apply handles a line break before it looks at the
    // kind.
    if (inner == "br" || inner == "br/" || inner == "br /") return Tag{false, true, {TagKind::Bold}};
    if (auto c = closers.find(inner); c != closers.end()) return Tag{true, false, {c->second}};
    if (inner == "b") return Tag{false, false, {TagKind::Bold}};
    const auto eq = inner.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    const std::string_view name = inner.substr(0, eq), value = inner.substr(eq + 1);
    if (name == "size") {
        if (auto size = ParsePercent(value)) return Tag{false, false, {TagKind::Size, *size}};
    } else if (name == "color") {
        if (auto color = ParseTextColor(Unquoted(value))) return Tag{false, false, {TagKind::Color, 1, *color}};
    } else if (name == "link") {
        return Tag{false, false, {TagKind::Link, 1, {}, std::string(Unquoted(value))}};
    }
    return std::nullopt;
}

// Walks from the outermost tag to the innermost, so the latest one wins. Sizes replace each other
// and do not multiply: 200% inside 50% gives 2, not 1.
TextStyle StyleOf(const std::vector<OpenTag>& open) {
    TextStyle style;
    for (const OpenTag& t : open) {
        switch (t.kind) {
            case TagKind::Size: style.sizeScale = t.size; break;
            case TagKind::Bold: style.bold = true; break;
            case TagKind::Color: style.color = t.color; break;
            case TagKind::Link: style.link = t.link; break;
        }
    }
    return style;
}

class SpanBuilder {
public:
    void Append(std::string_view text) {
        if (text.empty()) return;
        // Text in an unchanged style joins the last span, so "a < b" ends as one span although it
        // arrives in three parts.
        if (spans_.empty() || !(spans_.back().style == style_)) spans_.push_back({"", style_});
        spans_.back().text += text;
    }
    void Apply(const Tag& tag) {
        if (tag.lineBreak) return Append("\n");
        if (!tag.closing) {
            open_.push_back(tag.open);
        } else {
            // Searching from the back finds the latest open tag of the kind. std::next(it).base()
            // is the forward iterator to that same element, which is what erase needs.
            const auto it = std::find_if(open_.rbegin(), open_.rend(), [&](const OpenTag& t) { return t.kind == tag.open.kind; });
            if (it == open_.rend()) return;
            open_.erase(std::next(it).base());
        }
        style_ = StyleOf(open_);
    }
    std::vector<StyledSpan> Take() { return std::move(spans_); }

private:
    std::vector<OpenTag> open_;
    TextStyle style_;
    std::vector<StyledSpan> spans_;
};

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Color> ParseTextColor(std::string_view value) {
    static const std::map<std::string_view, Color> named{
        {"red", {1, 0, 0}},        {"green", {0, 0.5f, 0}},     {"blue", {0, 0, 1}},        {"white", {1, 1, 1}},
        {"black", {0, 0, 0}},      {"yellow", {1, 0.92f, 0.016f}}, {"orange", {1, 0.65f, 0}}, {"purple", {0.5f, 0, 0.5f}},
        {"grey", {0.5f, 0.5f, 0.5f}}, {"gray", {0.5f, 0.5f, 0.5f}}, {"brown", {0.65f, 0.16f, 0.16f}},
        {"lime", {0, 1, 0}},       {"cyan", {0, 1, 1}},         {"magenta", {1, 0, 1}}};
    if (auto it = named.find(value); it != named.end()) return it->second;
    // The length test comes first, so an empty value never reaches value[0].
    if ((value.size() != 7 && value.size() != 9) || value[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < value.size(); i += 2, ++c) {
        const int hi = HexDigit(value[i]), lo = HexDigit(value[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "#FF8000" gives 1, 128/255 (about 0.5) and 0; with no fourth pair alpha stays 1.
        channels[c] = (hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::vector<StyledSpan> ParseRichText(std::string_view text) {
    SpanBuilder builder;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t lt = text.find('<', i);
        if (lt == std::string_view::npos) {
            builder.Append(text.substr(i));
            break;
        }
        builder.Append(text.substr(i, lt - i));
        const std::size_t gt = text.find('>', lt);
        const std::size_t nextLt = text.find('<', lt + 1);
        std::optional<Tag> tag;
        // A '<' before the next '>' means this one opens no tag: in "a < <b>" the first stays text
        // and the second is read as a tag.
        if (gt != std::string_view::npos && (nextLt == std::string_view::npos || gt < nextLt))
            tag = ReadTag(text.substr(lt + 1, gt - lt - 1));
        if (tag) {
            builder.Apply(*tag);
            i = gt + 1;
        } else {
            // Only the '<' is consumed, so what follows is still searched for tags.
            builder.Append("<");
            i = lt + 1;
        }
    }
    return builder.Take();
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    for (const StyledSpan& span : ParseRichText(text)) plain += span.text;
    return plain;
}

}  // namespace engine

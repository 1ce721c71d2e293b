#pragma once
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// What the program reads from outside itself is untrusted: a save file on a damaged flash sector, a
// hand-edited preferences file, a scene, template, settings, animation or sprite side file, a sound, a
// script. Every reader of such input keeps to these rules (docs/engine.md, "Outside input"):
//   - files are read with ReadOutsideFile, which refuses more than maxInputBytes;
//   - JSON is read with ParseOutsideJson, which refuses a text nested deeper than maxJsonDepth before
//     anything recursive (building the value, copying, dumping or comparing it) can touch it;
//   - messages show outside values only through ShownText and ShownJson: bounded, escaped, never recursive;
//   - a name that becomes a file (scene, template, sprite, sound, video, animation data) goes through
//     AssetFile, so it can never reach a file outside its folder.

// Far deeper than any real file (the scenes nest objects about ten levels deep).
inline constexpr int maxJsonDepth = 256;
inline constexpr std::size_t maxInputBytes = std::size_t{64} << 20;
inline constexpr std::size_t maxAssetNameLength = 128;

// A value read from outside, or why it was refused (a short phrase such as "nested deeper than 256 levels").
template <class T>
struct Checked {
    std::optional<T> value;
    std::string problem;  // empty when value is set
};

// The whole file, at most maxInputBytes.
Checked<std::string> ReadOutsideFile(const std::filesystem::path& file);

// Whether a JSON text opens more than `limit` arrays or objects inside one another. Counts brackets
// outside strings in one pass, building nothing.
bool NestsDeeperThan(std::string_view text, int limit);

// The JSON value of the text; refused when it is longer than maxInputBytes, nested deeper than
// maxJsonDepth, or not valid JSON (the problem names the byte where it stops being JSON). A NUL byte
// anywhere is not valid JSON.
template <class Json = nlohmann::json>
Checked<Json> ParseOutsideJson(std::string_view text);

// ReadOutsideFile, then ParseOutsideJson.
template <class Json = nlohmann::json>
Checked<Json> ReadOutsideJsonFile(const std::filesystem::path& file);

// Text as a message shows it: control characters, backslashes and bytes that are not UTF-8 escaped
// (\n, \\, \x00), and a long text cut, with its length added.
std::string ShownText(std::string_view text);

// A JSON value as a message shows it: compact, at most about 80 characters, strings escaped as in
// ShownText. Walks the value with its own stack and stops at the limit, so neither the depth nor the
// size of the value matters.
template <class Json>
std::string ShownJson(const Json& value);

// A JSON number as a float, when it is a number a float can hold (casting a larger one is undefined).
template <class Json>
std::optional<float> FloatOf(const Json& value);

// Whether a name can name an asset file: 1 to maxAssetNameLength ASCII letters, digits, '_' and '-'.
// So it holds no separator, no dot, no control character and nothing the file system might refuse.
bool IsPlainName(std::string_view name);

// folder/NAME+extension for a plain name; nullopt for any other name.
std::optional<std::filesystem::path> AssetFile(const std::filesystem::path& folder, std::string_view name,
                                               std::string_view extension);

// Whether the file exists as a regular file; never throws (a path too long is simply no file).
bool IsRegularFile(const std::filesystem::path& file);

namespace outside_detail {

std::string SizeProblem();
std::string DepthProblem();
std::string SyntaxProblem(std::size_t byte);

// Collects a message piece by piece up to a limit; a piece that does not fit ends it with "...".
class ShownWriter {
public:
    explicit ShownWriter(std::size_t limit) : limit_(limit) {}
    bool full() const { return cut_; }
    void Raw(std::string_view piece);
    // The text escaped; in double quotes, with quotes escaped too, when `quoted`.
    void Text(std::string_view text, bool quoted);
    std::string Finish();

private:
    std::string out_;
    std::size_t limit_;
    bool cut_ = false;
};

inline constexpr std::size_t shownJsonLength = 80;

}  // namespace outside_detail

template <class Json>
Checked<Json> ParseOutsideJson(std::string_view text) {
    if (text.size() > maxInputBytes) return {std::nullopt, outside_detail::SizeProblem()};
    if (NestsDeeperThan(text, maxJsonDepth)) return {std::nullopt, outside_detail::DepthProblem()};
    // JSON never holds a raw NUL, and the parser would take one for the end of the text, silently
    // dropping whatever follows it.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        return {std::nullopt, outside_detail::SyntaxProblem(nul + 1)};
    try {
        return {Json::parse(text.begin(), text.end()), {}};
    } catch (const nlohmann::json::parse_error& e) {
        return {std::nullopt, outside_detail::SyntaxProblem(e.byte)};
    } catch (const nlohmann::json::exception&) {
        // A number too large for its type, for one.
        return {std::nullopt, "not valid JSON"};
    }
}

template <class Json>
Checked<Json> ReadOutsideJsonFile(const std::filesystem::path& file) {
    Checked<std::string> text = ReadOutsideFile(file);
    if (!text.value) return {std::nullopt, std::move(text.problem)};
    return ParseOutsideJson<Json>(*text.value);
}

template <class Json>
std::optional<float> FloatOf(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    const auto number = value.template get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) return std::nullopt;
    return static_cast<float>(number);
}

template <class Json>
std::string ShownJson(const Json& value) {
    outside_detail::ShownWriter out(outside_detail::shownJsonLength);
    struct Open {
        const Json* container;
        typename Json::const_iterator next;
    };
    std::vector<Open> open;
    // Writes a scalar whole, or the opening bracket of a container that the loop below then walks.
    auto begin = [&](const Json& v) {
        if (v.is_object() || v.is_array()) {
            out.Raw(v.is_object() ? "{" : "[");
            open.push_back({&v, v.cbegin()});
        } else if (v.is_string()) {
            out.Text(v.template get_ref<const typename Json::string_t&>(), true);
        } else {
            out.Raw(v.dump());
        }
    };
    begin(value);
    while (!open.empty() && !out.full()) {
        Open& top = open.back();
        const bool object = top.container->is_object();
        if (top.next == top.container->cend()) {
            out.Raw(object ? "}" : "]");
            open.pop_back();
            continue;
        }
        if (top.next != top.container->cbegin()) out.Raw(",");
        if (object) {
            out.Text(top.next.key(), true);
            out.Raw(":");
        }
        const Json& item = *top.next;
        ++top.next;
        begin(item);  // may grow `open`, so `top` is not used after this
    }
    return out.Finish();
}

}  // namespace engine

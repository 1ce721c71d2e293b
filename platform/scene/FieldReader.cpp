/*
 * Turns JSON values into vectors, colours and reference paths for the field readers, and names
 * JSON types for error messages. The vector and colour readers share Numbers, which checks the
 * shape before a number is taken out. Bad input leaves by LoadError before the output is assigned,
 * so the target keeps its earlier value.
 */
#include "platform/scene/FieldReader.h"

#include <cstdio>

#include "platform/outside/OutsideInput.h"

namespace engine {
namespace {
std::vector<float> Numbers(const nlohmann::json& v, std::size_t min, std::size_t max, const char* what) {
    if (!v.is_array() || v.size() < min || v.size() > max)
        throw LoadError(std::string("expected ") + what + ", found " + JsonTypeName(v));
    std::vector<float> numbers;
    for (const auto& n : v) {
        if (!n.is_number()) throw LoadError(std::string("expected numbers in ") + what);
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

Color HexColor(const std::string& text) {
    unsigned r = 0, g = 0, b = 0, a = 255;
    // The length test is needed because sscanf ignores trailing characters. Without an alpha pair
    // a stays 255, so "#FF8000" gives about (1, 0.502, 0, 1).
    const bool ok = (text.size() == 7 && std::sscanf(text.c_str(), "#%02x%02x%02x", &r, &g, &b) == 3) ||
                    (text.size() == 9 && std::sscanf(text.c_str(), "#%02x%02x%02x%02x", &r, &g, &b, &a) == 4);
    if (!ok) throw LoadError("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", found \"" + ShownText(text) + "\"");
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}
}  // namespace

const char* JsonTypeName(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null: return "null";
        case nlohmann::json::value_t::boolean: return "a flag";
        case nlohmann::json::value_t::string: return "a text";
        case nlohmann::json::value_t::array: return "a list";
        case nlohmann::json::value_t::object: return "an object";
        // The JSON library has separate signed, unsigned and floating types; all three end up
        // here.
        default: return "a number";
    }
}

void FieldReader<Vector2>::Read(Vector2& out, const nlohmann::json& v, LoadContext&) {
    const auto n = Numbers(v, 2, 2, "[x, y]");
    out = {n[0], n[1]};
}

void FieldReader<Vector3>::Read(Vector3& out, const nlohmann::json& v, LoadContext&) {
    // The third number is optional: [3, 4] gives (3, 4, 0).
    const auto n = Numbers(v, 2, 3, "[x, y, z]");
    out = {n[0], n[1], n.size() > 2 ? n[2] : 0.0f};
}

void FieldReader<Color>::Read(Color& out, const nlohmann::json& v, LoadContext&) {
    if (v.is_string()) {
        out = HexColor(v.get<std::string>());
        return;
    }
    // List components are stored as written, with no division by 255; three numbers give alpha 1.
    const auto n = Numbers(v, 3, 4, "[r, g, b, a]");
    out = {n[0], n[1], n[2], n.size() > 3 ? n[3] : 1.0f};
}

std::string ReferencePath(const nlohmann::json& v) {
    if (!v.is_string()) throw LoadError(std::string("expected the path of an object, found ") + JsonTypeName(v));
    return v.get<std::string>();
}

}  // namespace engine

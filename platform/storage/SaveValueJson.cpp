/*
 * Converts a SaveValue to and from the typed entry of a save file. Writing visits the held
 * alternative and picks a ToJsonValue overload by its type; reading turns the type name into an
 * alternative index and calls the parser at that index. Lists and float structs recurse into the
 * overloads of their items, down to single numbers and texts. CanBeSaved has to approve a value
 * before ToTypedJson, which checks nothing itself. Reading is strict: one mismatch rejects the
 * entire entry.
 */
#include "platform/storage/SaveValueJson.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <variant>

#include "platform/storage/Utf8.h"

namespace engine {
namespace {

// Each name stands at the index of its alternative in SaveValue, so reordering the variant means
// reordering this list with it. Files hold these names: after a rename, entries written under the
// old one no longer read.
constexpr std::array<std::string_view, std::variant_size_v<SaveValue>> typeNames{
    "flag", "int", "text", "vector3", "color", "textList", "intList", "vector2List", "vector3List"};

// The float members of the small structs that a file writes as arrays of numbers, in file order.
constexpr auto Components(Vector2) { return std::array{&Vector2::x, &Vector2::y}; }
constexpr auto Components(Vector3) { return std::array{&Vector3::x, &Vector3::y, &Vector3::z}; }
constexpr auto Components(Color) { return std::array{&Color::r, &Color::g, &Color::b, &Color::a}; }

// Holds for a type with a Components overload above; that overload is all the templates below need
// to check, write and read it.
template <class T>
concept FloatStruct = requires { Components(T{}); };

bool FitsJson(bool) { return true; }
bool FitsJson(int) { return true; }
// The JSON library writes NaN and infinity as null, which would not read back as a number, so they
// are refused beforehand.
bool FitsJson(float number) { return std::isfinite(number); }
bool FitsJson(const std::string& text) { return IsValidUtf8(text); }

template <FloatStruct T>
bool FitsJson(const T& value) {
    constexpr auto members = Components(T{});
    return std::all_of(members.begin(), members.end(), [&](auto member) { return FitsJson(value.*member); });
}

template <class T>
bool FitsJson(const std::vector<T>& list) {
    return std::all_of(list.begin(), list.end(), [](const T& item) { return FitsJson(item); });
}

SaveJson ToJsonValue(bool flag) { return flag; }
SaveJson ToJsonValue(int number) { return number; }
SaveJson ToJsonValue(float number) { return number; }
SaveJson ToJsonValue(const std::string& text) { return text; }

template <FloatStruct T>
SaveJson ToJsonValue(const T& value) {
    SaveJson array = SaveJson::array();
    for (auto member : Components(T{})) array.push_back(ToJsonValue(value.*member));
    return array;
}

template <class T>
SaveJson ToJsonValue(const std::vector<T>& list) {
    SaveJson array = SaveJson::array();
    for (const T& item : list) array.push_back(ToJsonValue(item));
    return array;
}

bool FromJsonValue(const SaveJson& json, bool& flag) {
    if (!json.is_boolean()) return false;
    flag = json.get<bool>();
    return true;
}

template <class Integer>
bool NarrowToInt(Integer wide, int& number) {
    if (!std::in_range<int>(wide)) return false;
    number = static_cast<int>(wide);
    return true;
}

bool FromJsonValue(const SaveJson& json, int& number) {
    // The library counts unsigned numbers as integers too, so this test comes first:
    // 18446744073709551615 fetched as int64 would become -1 and pass the range check. Kept
    // unsigned, it is refused. A number such as 2.0 is a float and matches neither branch.
    if (json.is_number_unsigned()) return NarrowToInt(json.get<std::uint64_t>(), number);
    if (json.is_number_integer()) return NarrowToInt(json.get<std::int64_t>(), number);
    return false;
}

// Whole numbers are accepted too, so a hand-edited "2" reads as 2.0f.
bool FromJsonValue(const SaveJson& json, float& number) {
    if (!json.is_number()) return false;
    number = json.get<float>();
    return std::isfinite(number);
}

bool FromJsonValue(const SaveJson& json, std::string& text) {
    if (!json.is_string()) return false;
    text = json.get<std::string>();
    return true;
}

template <FloatStruct T>
bool FromJsonValue(const SaveJson& json, T& value) {
    constexpr auto members = Components(T{});
    // The count must match exactly: [1.5, 2.0] is no vector3, and a fourth number is refused
    // rather than dropped.
    if (!json.is_array() || json.size() != members.size()) return false;
    for (std::size_t i = 0; i < members.size(); ++i)
        if (!FromJsonValue(json[i], value.*members[i])) return false;
    return true;
}

template <class T>
bool FromJsonValue(const SaveJson& json, std::vector<T>& list) {
    if (!json.is_array()) return false;
    list.clear();
    list.reserve(json.size());
    for (const SaveJson& itemJson : json) {
        T item{};
        // One bad item fails the list and leaves the earlier items in the target; ParseAlternative
        // then discards that partial value.
        if (!FromJsonValue(itemJson, item)) return false;
        list.push_back(std::move(item));
    }
    return true;
}

template <std::size_t Index>
std::optional<SaveValue> ParseAlternative(const SaveJson& json) {
    std::variant_alternative_t<Index, SaveValue> value{};
    if (!FromJsonValue(json, value)) return std::nullopt;
    return SaveValue(std::in_place_index<Index>, std::move(value));
}

using Parser = std::optional<SaveValue> (*)(const SaveJson&);

template <std::size_t... Index>
constexpr std::array<Parser, sizeof...(Index)> MakeParsers(std::index_sequence<Index...>) {
    return {&ParseAlternative<Index>...};
}

// The parser for each alternative, by its index, so a type name picks its parser directly.
constexpr auto parsers = MakeParsers(std::make_index_sequence<std::variant_size_v<SaveValue>>{});

std::optional<std::size_t> TypeIndex(std::string_view name) {
    const auto found = std::find(typeNames.begin(), typeNames.end(), name);
    if (found == typeNames.end()) return std::nullopt;
    return static_cast<std::size_t>(found - typeNames.begin());
}

}  // namespace

// The index must be that of a SaveValue alternative, 0 to 8; this access does no range check.
std::string_view SaveTypeName(std::size_t alternativeIndex) { return typeNames[alternativeIndex]; }

bool CanBeSaved(const SaveValue& value) {
    return std::visit([](const auto& alternative) { return FitsJson(alternative); }, value);
}

SaveJson ToTypedJson(const SaveValue& value) {
    SaveJson entry = SaveJson::object();
    entry["type"] = std::string(typeNames[value.index()]);
    entry["value"] = std::visit([](const auto& alternative) { return ToJsonValue(alternative); }, value);
    return entry;
}

std::optional<SaveValue> FromTypedJson(const SaveJson& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto type = entry.find("type");
    const auto value = entry.find("value");
    if (type == entry.end() || value == entry.end() || !type->is_string()) return std::nullopt;
    // get_ref throws on anything but a string, hence the is_string test before it. For "vector3"
    // the index is 3, and parsers[3] expects an array of three numbers.
    const auto index = TypeIndex(type->get_ref<const std::string&>());
    if (!index) return std::nullopt;
    return parsers[*index](*value);
}

}  // namespace engine

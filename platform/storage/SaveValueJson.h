#pragma once
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/SaveValue.h"

namespace engine {

// JSON whose fractional numbers are floats: each float is written as a short text that reads back
// (with strtof) to the very same bits, so positions and colours survive a file exactly.
using SaveJson = nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The name a file gives each alternative of SaveValue, by its index:
// flag, int, text, vector3, color, textList, intList, vector2List, vector3List.
std::string_view SaveTypeName(std::size_t alternativeIndex);

// Whether the value can go into a file: JSON holds only finite numbers and UTF-8 text.
bool CanBeSaved(const SaveValue& value);

// {"type": <type name>, "value": <value>}; vectors and colours are arrays of their components,
// lists are arrays of their items.
SaveJson ToTypedJson(const SaveValue& value);

// The value of a typed entry; nullopt unless the entry has a known type name and a value of that shape.
std::optional<SaveValue> FromTypedJson(const SaveJson& entry);

}  // namespace engine

#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/SaveValue.h"
#include "platform/storage/TextKeyedMap.h"

namespace engine {

// One save file: typed values by key, and its text on disk.
//
// The text is a JSON object mapping each key to its type and value, for example
//   {"Bench_position": {"type": "vector3", "value": [1.5, 2.0, 0.0]},
//    "Bench_painted":  {"type": "flag", "value": true}}
// Type names: flag, int, text, vector3, color, textList, intList, vector2List, vector3List.
// vector3 is [x, y, z], color is [r, g, b, a], lists are arrays of their items.
class SaveFile {
public:
    struct Parsed;

    void Set(std::string_view key, SaveValue value);
    // nullptr when the key is absent.
    const SaveValue* Find(std::string_view key) const;
    std::size_t Size() const { return values_.size(); }
    // Every key, in no particular order.
    std::vector<std::string> Keys() const;

    std::string ToText() const;
    // The file, or the reason the text is not one (invalid JSON, nested too deep, too large, a wrong
    // shape, an unknown type name), read as outside input (platform/outside/OutsideInput.h).
    static Parsed FromText(std::string_view text);

private:
    TextKeyedMap<SaveValue> values_;
};

struct SaveFile::Parsed {
    std::optional<SaveFile> file;
    std::string problem;  // empty when file holds a value
};

}  // namespace engine

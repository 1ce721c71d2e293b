/*
 * Holds typed save values by key and converts them to and from JSON text. ToText writes each value
 * through ToTypedJson, and FromText reads it back through FromTypedJson. Parsing is all or
 * nothing: the first unusable entry rejects the whole text, and the problem names its key.
 */
#include "platform/storage/SaveFile.h"

#include <utility>

#include "platform/outside/OutsideInput.h"
#include "platform/storage/SaveValueJson.h"

namespace engine {

void SaveFile::Set(std::string_view key, SaveValue value) {
    const auto found = values_.find(key);
    if (found != values_.end())
        found->second = std::move(value);
    else
        values_.emplace(std::string(key), std::move(value));
}

// The pointer leads into the map itself, so it must not outlive this SaveFile, and a later Set of
// the same key changes what it shows.
const SaveValue* SaveFile::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::vector<std::string> SaveFile::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_) keys.push_back(entry.first);
    return keys;
}

std::string SaveFile::ToText() const {
    SaveJson document = SaveJson::object();
    for (const auto& [key, value] : values_) document[key] = ToTypedJson(value);
    // Values are checked before they are set, so replacing bad UTF-8 is only a guard against a throw.
    return document.dump(2, ' ', false, SaveJson::error_handler_t::replace) + "\n";
}

SaveFile::Parsed SaveFile::FromText(std::string_view text) {
    Checked<SaveJson> parsed = ParseOutsideJson<SaveJson>(text);
    if (!parsed.value) return {std::nullopt, std::move(parsed.problem)};
    const SaveJson& document = *parsed.value;
    // An array or a bare number is valid JSON but has no keys. An empty object {} passes and gives
    // a file of Size() 0, which is not the same as no file.
    if (!document.is_object()) return {std::nullopt, "not a JSON object of keys"};

    SaveFile file;
    for (const auto& [key, entry] : document.items()) {
        auto value = FromTypedJson(entry);
        if (!value)
            return {std::nullopt, "key '" + ShownText(key) + "' has no valid type and value: " + ShownJson(entry)};
        file.values_.emplace(key, std::move(*value));
    }
    return {std::move(file), {}};
}

}  // namespace engine

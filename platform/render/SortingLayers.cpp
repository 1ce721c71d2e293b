/*
 * Keeps one process-wide list of layer names, where position is sorting order; loading swaps the
 * whole list, so indices taken earlier may no longer match.
 */
#include "platform/render/SortingLayers.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {

std::vector<std::string>& SortingLayers::MutableNames() {
    static std::vector<std::string> names{"Background", "Foreground", "HouseBehind", "HouseBack", "HouseMiddle",
                                          "HouseFront", "Lake", "Playground", "Default"};
    return names;
}

const std::vector<std::string>& SortingLayers::Names() { return MutableNames(); }

// The first match wins: in the built-in order "Lake" gives 6 and "Default" 8, the frontmost.
int SortingLayers::IndexOf(std::string_view name) {
    const auto& names = Names();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    return -1;
}

void SortingLayers::Load(const std::filesystem::path& settingsFile) {
    const auto doc = std::move(ReadOutsideJsonFile(settingsFile).value).value_or(nlohmann::json());
    // A read without a value became null, which is no object; indexing a const document needs the
    // key to exist.
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].empty()) {
        Log::Warning("Sorting layer settings missing or damaged: " + settingsFile.string());
        return;
    }
    std::vector<std::string> names;
    // Entries that are not strings leave no gap: later names move down one place.
    for (const auto& n : doc["layers"])
        if (n.is_string()) names.push_back(n.get<std::string>());
    MutableNames() = std::move(names);
}

}  // namespace engine

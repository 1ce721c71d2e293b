#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The sorting layers, back to front, kept in one settings file (assets/settings/sorting_layers.json).
class SortingLayers {
public:
    // The layer's place from the back, or -1 for a name no layer has.
    static int IndexOf(std::string_view name);
    static const std::vector<std::string>& Names();
    // Reads the settings file; a missing or damaged one keeps the built-in order with a warning.
    static void Load(const std::filesystem::path& settingsFile);

private:
    static std::vector<std::string>& MutableNames();
};

}  // namespace engine

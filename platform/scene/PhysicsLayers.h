#pragma once
#include <array>
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The 32 named physics layers, kept in one settings file (assets/settings/physics_layers.json).
class PhysicsLayers {
public:
    static constexpr int kCount = 32;

    // The layer's index, or -1 for a name no layer has.
    static int NameToLayer(std::string_view name);
    static const std::string& LayerToName(int layer);
    // Reads the settings file; a missing or damaged one leaves the built-in names with a warning.
    static void Load(const std::filesystem::path& settingsFile);

private:
    static std::array<std::string, kCount>& Names();
};

}  // namespace engine

/*
 * Keeps one process-wide table of layer names and translates between a name and its index. Load
 * replaces the built-in names from a settings file, and both lookups read the same table, so their
 * answers can change after a Load.
 */
#include "platform/scene/PhysicsLayers.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"

namespace engine {

std::array<std::string, PhysicsLayers::kCount>& PhysicsLayers::Names() {
    // The same names as the settings file, so code that runs before any engine sees them too.
    static std::array<std::string, kCount> names{"Default", "TransparentFX", "Ignore Raycast", "Holder", "Water", "UI",
                                                 "Tuftkin", "Hot Spot", "Stand area", "BirdPlace", "Drink", "Fire",
                                                 "Mouth", "SoilSpot", "Soil", "Storystarter"};
    return names;
}

int PhysicsLayers::NameToLayer(std::string_view name) {
    const auto& names = Names();
    // Unnamed slots never match, and with a duplicate name the lowest index wins.
    for (int i = 0; i < kCount; ++i)
        if (!names[i].empty() && names[i] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
    static const std::string none;
    return layer >= 0 && layer < kCount ? Names()[layer] : none;
}

void PhysicsLayers::Load(const std::filesystem::path& settingsFile) {
    if (!IsRegularFile(settingsFile)) {
        Log::Warning("Physics layer settings not found: " + settingsFile.string());
        return;
    }
    Checked<nlohmann::json> read = ReadOutsideJsonFile(settingsFile);
    const nlohmann::json doc = std::move(read.value).value_or(nlohmann::json());
    // A failed read became a null value above, so this test covers unreadable and misshapen files
    // alike. contains comes before doc["layers"] because indexing a const object needs an existing
    // key.
    if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].size() > kCount) {
        Log::Warning("Physics layer settings are damaged: " + settingsFile.string() +
                     (read.problem.empty() ? "" : " (" + read.problem + ")"));
        return;
    }
    auto& names = Names();
    // The built-in names go first: a file with three entries leaves layers 3 to 31 unnamed. A
    // non-text entry leaves its own slot unnamed without shifting later ones.
    names.fill("");
    for (std::size_t i = 0; i < doc["layers"].size(); ++i)
        if (doc["layers"][i].is_string()) names[i] = doc["layers"][i].get<std::string>();
}

}  // namespace engine

/*
 * Keeps one 32-bit word per layer, in which bit n says whether that layer meets layer n. Load
 * turns each pair of names from the settings file into layer numbers and passes them to SetMeet.
 * It only clears bits, so loading again adds to the earlier exclusions instead of replacing them.
 */
#include "platform/physics/LayerCollisionMatrix.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/outside/OutsideInput.h"
#include "platform/scene/PhysicsLayers.h"

namespace engine {
namespace {
bool IsLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

bool LayerCollisionMatrix::Meet(int layerA, int layerB) const {
    if (!IsLayer(layerA) || !IsLayer(layerB)) return true;
    return (meets_[layerA] >> layerB) & 1u;
}

// Both words are written so that Meet answers the same in either argument order: parting layers 3
// and 5 clears bit 5 in word 3 and bit 3 in word 5.
void LayerCollisionMatrix::SetMeet(int layerA, int layerB, bool meet) {
    if (!IsLayer(layerA) || !IsLayer(layerB)) return;
    if (meet) {
        meets_[layerA] |= 1u << layerB;
        meets_[layerB] |= 1u << layerA;
    } else {
        meets_[layerA] &= ~(1u << layerB);
        meets_[layerB] &= ~(1u << layerA);
    }
}

void LayerCollisionMatrix::Load(const std::filesystem::path& settingsFile) {
    if (!IsRegularFile(settingsFile)) return;  // PhysicsLayers already warned about the missing file
    const auto doc = std::move(ReadOutsideJsonFile(settingsFile).value).value_or(nlohmann::json());
    if (!doc.is_object() || !doc.contains("layerPairsThatDoNotMeet")) return;
    const auto& pairs = doc["layerPairsThatDoNotMeet"];
    if (!pairs.is_array()) {
        Log::Warning("layerPairsThatDoNotMeet is not a list in " + settingsFile.string());
        return;
    }
    for (const auto& pair : pairs) {
        // The checks run left to right, so the elements are read only once the entry is known to
        // be a list of two.
        const bool named = pair.is_array() && pair.size() == 2 && pair[0].is_string() && pair[1].is_string();
        const int a = named ? PhysicsLayers::NameToLayer(pair[0].get<std::string>()) : -1;
        const int b = named ? PhysicsLayers::NameToLayer(pair[1].get<std::string>()) : -1;
        if (a < 0 || b < 0) {
            Log::Warning("Skipping layer pair " + ShownJson(pair) + " in " + settingsFile.string());
            continue;
        }
        SetMeet(a, b, false);
    }
}

}  // namespace engine

#pragma once
#include <array>
#include <cstdint>
#include <filesystem>

namespace engine {

// Which physics layers meet (take part in trigger contacts and touching tests together). Every
// pair meets unless the settings file lists it under "layerPairsThatDoNotMeet", as
// [["Holder", "UI"], ...] by layer names.
class LayerCollisionMatrix {
public:
    LayerCollisionMatrix() { meets_.fill(~0u); }

    // Layers outside 0..31 meet every layer.
    bool Meet(int layerA, int layerB) const;
    void SetMeet(int layerA, int layerB, bool meet);
    // Reads the pairs from the settings file; a missing list leaves every pair meeting, an unknown
    // name or a malformed entry is skipped with a warning.
    void Load(const std::filesystem::path& settingsFile);

private:
    std::array<std::uint32_t, 32> meets_;
};

}  // namespace engine

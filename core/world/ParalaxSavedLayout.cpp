/*
 * Reads the saved camera key and three ring layouts as one unit. It first tells a new game from a
 * damaged or outdated save by looking for any of the keys, then checks each value until one fails.
 * A complete layout is returned; otherwise the caller gets nothing and the log names the first key
 * that failed.
 */
#include "core/world/ParalaxSavedLayout.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/storage/SaveStore.h"

namespace {

using engine::SaveSettings;
using engine::SaveStore;

// With three parts, {2, 0, 1} passes, {0, 0, 2} fails at the repeated 0 and {0, 1, 3} fails
// because 3 is out of range.
bool HoldsEachIndexOnce(const std::vector<int>& order, std::size_t partCount) {
    if (order.size() != partCount) return false;
    std::vector<bool> seen(partCount, false);
    for (const int index : order) {
        // The range tests come before the lookup, which would otherwise index outside the vector.
        if (index < 0 || static_cast<std::size_t>(index) >= partCount || seen[static_cast<std::size_t>(index)])
            return false;
        seen[static_cast<std::size_t>(index)] = true;
    }
    return true;
}

bool AnyKeyStored(const SaveStore& saves, const char* cameraKey, const std::array<ParalaxRingKeys, 3>& rings) {
    // One stored key is enough to make the save count as present, so a partly written layout leads
    // to a warning rather than passing for a new game.
    if (saves.KeyExists(cameraKey, SaveSettings::Device())) return true;
    for (const ParalaxRingKeys& ring : rings)
        if (saves.KeyExists(ring.positionsKey, SaveSettings::Device()) ||
            saves.KeyExists(ring.orderKey, SaveSettings::Device()))
            return true;
    return false;
}

template <class T>
std::optional<T> ReadTyped(const SaveStore& saves, const char* key) {
    return saves.TryRead<T>(key, SaveStore::DefaultFile, SaveSettings::Device());
}

// The ring's layout, or the key that does not fit.
std::optional<ParalaxRingLayout> ReadRing(const SaveStore& saves, const ParalaxRingKeys& ring, const char*& badKey) {
    std::optional<std::vector<engine::Vector3>> positions = ReadTyped<std::vector<engine::Vector3>>(saves, ring.positionsKey);
    // The caller indexes positions by part number, so the count has to match the ring exactly.
    if (!positions || positions->size() != ring.partCount) {
        badKey = ring.positionsKey;
        return std::nullopt;
    }
    std::optional<std::vector<int>> order = ReadTyped<std::vector<int>>(saves, ring.orderKey);
    if (!order || !HoldsEachIndexOnce(*order, ring.partCount)) {
        badKey = ring.orderKey;
        return std::nullopt;
    }
    return ParalaxRingLayout{std::move(*positions), std::move(*order)};
}

}  // namespace

std::optional<std::array<ParalaxRingLayout, 3>> ReadParalaxSavedLayout(const SaveStore& saves, const char* cameraKey,
                                                                        const std::array<ParalaxRingKeys, 3>& rings) {
    if (!AnyKeyStored(saves, cameraKey, rings)) return std::nullopt;
    const char* badKey = nullptr;
    std::array<ParalaxRingLayout, 3> layout;
    // The camera value is only checked here and not returned; the caller reads the position
    // itself.
    if (!ReadTyped<engine::Vector3>(saves, cameraKey)) badKey = cameraKey;
    // The loop ends as soon as a key is bad, so badKey keeps the first failure and later rings are
    // not read.
    for (std::size_t i = 0; i < rings.size() && !badKey; ++i)
        if (std::optional<ParalaxRingLayout> ring = ReadRing(saves, rings[i], badKey)) layout[i] = std::move(*ring);
    if (!badKey) return layout;
    engine::Log::Warning(std::string("The world file's camera and layers are not restored: \"") + badKey +
                         "\" is missing or does not fit the world");
    return std::nullopt;
}

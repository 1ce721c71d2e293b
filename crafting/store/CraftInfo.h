#pragma once
#include <optional>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/math/Vector.h"

// The record of one craft: the workshops make it, the craft store keeps and saves it, and the
// spawners, tiles and crafted objects read it. An array no one set stays absent, and is saved
// and read back as absent.
class CraftInfo {
public:
    virtual ~CraftInfo() = default;

    // Set once the craft's world object has been placed.
    bool isSpawned = false;
    // The names of the parts' sprites, in the workshop's order.
    std::optional<std::vector<std::string>> partsSprites;
    // Where the parts lay on the workshop screen.
    std::optional<std::vector<engine::Vector2>> partsUIPositions;
    // The local positions of freely placed parts on the world object.
    std::optional<std::vector<engine::Vector2>> partsGamePositions;
};

// The record of a crafted instrument: its kind and which clip of its kind's sound it plays.
class InstrumentInfo : public CraftInfo {
public:
    WorldManager::InstrumentType type = WorldManager::InstrumentType::horns;
    WorldManager::SoundOrder order = WorldManager::SoundOrder::first;
};

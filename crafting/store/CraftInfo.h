#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

namespace engine {
class Image;
}

// The record of one craft: the workshops make it, the craft store keeps and saves it, the spawners,
// tiles and crafted objects read it. A record is shared by identity (CraftInfoPtr) and never
// copied, so whoever holds it sees the store's changes. An array a constructor does not set stays
// absent; it is saved as no key and read back absent, which an empty array is not.
class CraftInfo {
public:
    // Set once the craft's world object stands in the world.
    bool isSpawned = false;
    // The names of the part sprites, in the workshop's order; found by name in the store's tables.
    std::optional<std::vector<std::string>> partsSprites;
    // Where the parts lay on the workshop screen, so the tiles can draw the craft again.
    std::optional<std::vector<engine::Vector2>> partsUIPositions;
    // The local positions of freely placed parts on the world object.
    std::optional<std::vector<engine::Vector2>> partsGamePositions;

    // Nothing set: the store fills it while loading.
    CraftInfo() = default;
    // Each image's sprite name and its local position on the workshop screen (bowl, lamp, Wee,
    // birdhouse).
    explicit CraftInfo(const std::vector<const engine::Image*>& images);
    // Each sprite's name, and the game positions as given (balloon, microphone, sand sculpture).
    CraftInfo(const std::vector<engine::SpritePtr>& sprites, std::vector<engine::Vector2> gamePositions);
    // The fixed sprites' names, then the placed images' sprite names; the placed images' anchored
    // positions; the game positions as given (food, plant, mask).
    CraftInfo(const std::vector<engine::SpritePtr>& fixedSprites, const std::vector<const engine::Image*>& placedImages,
              std::vector<engine::Vector2> gamePositions);
    virtual ~CraftInfo() = default;

    CraftInfo(const CraftInfo&) = delete;
    CraftInfo& operator=(const CraftInfo&) = delete;
};

using CraftInfoPtr = std::shared_ptr<CraftInfo>;

// The record of an instrument: its kind of sound and which of the kind's clips it plays.
class InstrumentInfo : public CraftInfo {
public:
    WorldManager::InstrumentType type = WorldManager::InstrumentType::horns;
    WorldManager::SoundOrder order = WorldManager::SoundOrder::first;

    InstrumentInfo() = default;
    // The parts as CraftInfo's images constructor takes them.
    InstrumentInfo(const std::vector<const engine::Image*>& images, WorldManager::InstrumentType type,
                   WorldManager::SoundOrder order);
};

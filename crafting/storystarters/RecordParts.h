#pragma once
#include <cstddef>
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"

class CraftInfo;
class CraftsManager;

// What a story starter's record says of its parts. An absent array reads as empty, so a short or
// missing array shows fewer parts rather than reading past its end.
namespace RecordParts {

// The record's part sprites, found by name in the store's table of that story starter; a name the
// table lacks gives no sprite (the store names it).
std::vector<engine::SpritePtr> Sprites(const CraftsManager& store, WorldManager::StorystarterName type,
                                       const CraftInfo& record);
std::vector<engine::Vector2> GamePositions(const CraftInfo& record);

// The entries from `first` on; none when the list is shorter.
template <class T>
std::vector<T> From(const std::vector<T>& list, std::size_t first) {
    if (list.size() <= first) return {};
    return std::vector<T>(list.begin() + static_cast<std::ptrdiff_t>(first), list.end());
}

}  // namespace RecordParts

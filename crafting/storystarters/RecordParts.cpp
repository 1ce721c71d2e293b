/*
 * Turns the optional part arrays of a craft record into plain lists, so callers need no check for
 * absence.
 */
#include "crafting/storystarters/RecordParts.h"

#include "crafting/store/CraftsManager.h"

namespace RecordParts {

std::vector<engine::SpritePtr> Sprites(const CraftsManager& store, WorldManager::StorystarterName type,
                                       const CraftInfo& record) {
    std::vector<engine::SpritePtr> sprites;
    if (!record.partsSprites) return sprites;
    // A name without a sprite still takes its place in the list, which keeps later sprites in step
    // with their positions.
    for (const std::string& name : *record.partsSprites) sprites.push_back(store.GetCraftSpriteByName(type, name));
    return sprites;
}

std::vector<engine::Vector2> GamePositions(const CraftInfo& record) {
    return record.partsGamePositions.value_or(std::vector<engine::Vector2>{});
}

}  // namespace RecordParts

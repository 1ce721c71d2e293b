/*
 * Builds the pieces of clip names by joining enumeration value names with underscores.
 * HeldObjectSuffix starts each piece it returns with an underscore, so it can follow PoseClip
 * directly: "sit_front" and "_mask" make "sit_front_mask".
 */
#include "characters/ClipNames.h"

#include "core/objects/ObjectInteraction.h"
#include "core/world/WorldManagerNames.h"

namespace {
using Interaction = WorldManager::ObjectInteractionTypes;
using Item = WorldManager::Items;

// "_" and a value name. Appending (not "_" + a string) also keeps a false overlap warning of the
// compiler's string library away.
template <class E>
std::string Part(E value) {
    std::string part = "_";
    part += engine::EnumName(value);
    return part;
}
}  // namespace

std::string PoseClip(WorldManager::CharacterInteractionTypes pose, WorldManager::InteractionDirections direction) {
    return engine::EnumString(pose) + Part(direction);
}

std::string HeldObjectSuffix(const ObjectInteraction& interaction) {
    switch (interaction.type()) {
        case Interaction::play:
        case Interaction::work:
        case Interaction::drink: return Part(interaction.item());
        case Interaction::hold:
        case Interaction::eat:
            // The mask and the balloon have endings of their own; whatever else is held or eaten
            // shares "_object", so a new prop of these types needs no new name.
            if (interaction.item() == Item::mask) return "_mask";
            if (interaction.item() == Item::balloon) return "_balloon";
            return "_object";
        case Interaction::read:
            return Part(interaction.item()) + Part(interaction.owner());
        case Interaction::none: break;
    }
    return "";
}

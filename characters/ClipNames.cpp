#include "characters/ClipNames.h"

#include "core/objects/ObjectInteraction.h"
#include "core/world/WorldManagerNames.h"

namespace {
using Interaction = WorldManager::ObjectInteractionTypes;
using Item = WorldManager::Items;
}  // namespace

std::string PoseClip(WorldManager::CharacterInteractionTypes pose, WorldManager::InteractionDirections direction) {
    return engine::EnumString(pose) + "_" + engine::EnumString(direction);
}

std::string HeldObjectSuffix(const ObjectInteraction& interaction) {
    switch (interaction.type()) {
        case Interaction::play:
        case Interaction::work:
        case Interaction::drink: return "_" + engine::EnumString(interaction.item());
        case Interaction::hold:
        case Interaction::eat:
            if (interaction.item() == Item::mask) return "_mask";
            if (interaction.item() == Item::balloon) return "_balloon";
            return "_object";
        case Interaction::read:
            return "_" + engine::EnumString(interaction.item()) + "_" + engine::EnumString(interaction.owner());
        case Interaction::none: break;
    }
    return "";
}

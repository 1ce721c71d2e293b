#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

// What a character does with a prop, which item the prop is and whose it is.
class ObjectInteraction : public engine::Component {
public:
    WorldManager::ObjectInteractionTypes objectInteraction = WorldManager::ObjectInteractionTypes::hold;
    WorldManager::Items itemName = WorldManager::Items::trumpet;
    WorldManager::ItemOwners itemOwner = WorldManager::ItemOwners::unknown;

    static engine::FieldList<ObjectInteraction> Fields();

    WorldManager::ObjectInteractionTypes type() const { return objectInteraction; }
    WorldManager::Items item() const { return itemName; }
    WorldManager::ItemOwners owner() const { return itemOwner; }

    // Food turns eat at a mouth and hold elsewhere.
    void ChangeInteractionType(WorldManager::ObjectInteractionTypes newType) { objectInteraction = newType; }
};

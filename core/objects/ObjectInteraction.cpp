/*
 * Ties the interaction's kind, item and owner to the names under which the engine's field list
 * finds them.
 */
#include "core/objects/ObjectInteraction.h"

#include "core/world/WorldManagerNames.h"

engine::FieldList<ObjectInteraction> ObjectInteraction::Fields() {
    return engine::FieldList<ObjectInteraction>()
        .Add("objectInteraction", &ObjectInteraction::objectInteraction)
        .Add("itemName", &ObjectInteraction::itemName)
        .Add("itemOwner", &ObjectInteraction::itemOwner);
}

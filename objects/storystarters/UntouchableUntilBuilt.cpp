/*
 * Makes an unbuilt prop untouchable by asking the craft store.
 */
#include "objects/storystarters/UntouchableUntilBuilt.h"

#include "core/objects/MovableObject.h"
#include "crafting/store/CraftsManager.h"

void SwitchOffUnlessBuilt(MovableObject& prop, WorldManager::StorystarterName storystarter) {
    const CraftsManager* store = CraftsManager::Instance();
    // Without a store the prop counts as unbuilt.
    if (!store || !store->IsStorystarterCrafted(storystarter)) prop.EnableCollider(false);
}

/*
 * Shows the jump pillow once the store says it is crafted, then sets its standing area to jumping.
 * Load time and workshop visits are handled alike, since the answer comes from the store's flag.
 */
#include "crafting/storystarters/JumpPillowStart.h"

#include "core/world/StandingArea.h"
#include "crafting/store/CraftsManager.h"

engine::FieldList<JumpPillowStart> JumpPillowStart::Fields() {
    return engine::FieldList<JumpPillowStart>::Extending(Storystarter::Fields())
        .Add("jumpArea", &JumpPillowStart::jumpArea);
}

void JumpPillowStart::SetSpecificStorystarter(bool /*isAtLoadTime*/, bool /*isNewCraft*/) {
    const CraftsManager* store = CraftsManager::Instance();
    if (!store || !store->isJumpPillowCrafted()) return;
    SwitchOnAllSprites();
    isObjectCrafted = true;
    // A missing area costs the jumping but not the built look, which is already switched on.
    if (!jumpArea) return;
    jumpArea->ChangeInteraction(WorldManager::CharacterInteractionTypes::jump);
    jumpArea->ChangeDirection(WorldManager::InteractionDirections::threeqrt);
}

/*
 * Shows the recorded birdhouse on its scene object: the store's sprites go onto the existing part
 * renderers, then the bird and the built prop follow. Without a store or a record the method logs
 * and leaves the object as it was.
 */
#include "crafting/storystarters/BirdhouseStart.h"

#include <algorithm>

#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/RecordParts.h"
#include "objects/storystarters/Birdhouse.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

// The cast gives null when the scripted object is no Birdhouse; the bird step is then skipped.
void BirdhouseStart::OnEnable() { birdhouse = dynamic_cast<Birdhouse*>(scriptMovableObject.Get()); }

void BirdhouseStart::SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) {
    CraftsManager* store = CraftsManager::Instance();
    const CraftInfoPtr record = store ? store->GetStoryStarter(typeName) : nullptr;
    if (!record) {
        engine::Log::Editor("Trying to se null birdhouse object");
        return;
    }
    const std::vector<engine::SpritePtr> sprites = RecordParts::Sprites(*store, typeName, *record);
    // Sprites and renderers are matched by index up to the shorter list: five sprites for four
    // renderers fill four, and three sprites leave the fourth renderer's sprite unchanged.
    const std::size_t shown = std::min(sprites.size(), storystarterParts.size());
    for (std::size_t part = 0; part < shown; ++part)
        if (storystarterParts[part]) storystarterParts[part]->sprite = sprites[part];
    SwitchOnAllSprites();
    // Only a new build sets the bird going; a birdhouse shown again keeps its bird where it was.
    if (birdhouse) birdhouse->PlaceBird(isAtLoadTime || !isNewCraft);
    ShowPropBuilt(isNewCraft);
}

/*
 * Rebuilds a decorated story starter from its stored record each time it is shown. The record's
 * first sprite goes to the renderer on decoParentObject, and the later ones become pooled
 * decorations under that object. Earlier decorations go back to the pool before new ones are made,
 * and the base class then works on the fresh parts list.
 */
#include "crafting/storystarters/DecoratedStorystarter.h"

#include "crafting/store/CraftsManager.h"
#include "crafting/storystarters/RecordParts.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr engine::Vector3 kDecorationScale{0.7f, 0.7f, 0.7f};
// Entry 0 of the record is the base; the decorations follow it.
constexpr std::size_t kFirstDecoration = 1;
}  // namespace

engine::FieldList<DecoratedStorystarter> DecoratedStorystarter::Fields() {
    return engine::FieldList<DecoratedStorystarter>::Extending(Storystarter::Fields())
        .Add("decoParentObject", &DecoratedStorystarter::decoParentObject);
}

void DecoratedStorystarter::SetSpecificStorystarter(bool /*isAtLoadTime*/, bool isNewCraft) {
    CraftsManager* store = CraftsManager::Instance();
    const CraftInfoPtr record = store ? store->GetStoryStarter(typeName) : nullptr;
    if (!record) {
        ShowsNoRecord();
        return;
    }
    decorations_.ReturnAll();
    const std::vector<engine::SpritePtr> sprites = RecordParts::Sprites(*store, typeName, *record);
    if (decoParentObject) {
        auto* base = decoParentObject->GetComponent<engine::SpriteRenderer>();
        if (base && !sprites.empty()) base->sprite = sprites.front();
        // Both lists drop entry 0, so each decoration sprite keeps its own position: a record of
        // three sprites gives two decorations, from entries 1 and 2. The base's sorting order is
        // passed along, or 0 when there is no renderer.
        decorations_.Make(RecordParts::From(sprites, kFirstDecoration),
                          RecordParts::From(RecordParts::GamePositions(*record), kFirstDecoration), *decoParentObject,
                          kDecorationScale, base ? base->sortingOrder : 0);
    } else {
        engine::Log::Error("The " + name() + " story starter has no object to put its decorations on");
    }
    // The list must be replaced before the sprites are switched on, since the old one names parts
    // already returned.
    storystarterParts = decorations_.parts();
    SwitchOnAllSprites();
    // The store gives a record only for a built story starter.
    ShowPropBuilt(isNewCraft);
}

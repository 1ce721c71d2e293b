/*
 * Carries a story starter through its cycle: a key hovers, the workshop opens, and closing it
 * shows the result in the world. UnloadScene calls the kind's SetSpecificStorystarter, which can
 * use ShowPropBuilt to make the prop touchable. For a new craft that frees the prop and returns it
 * to the position and registry remembered in Awake.
 */
#include "crafting/storystarters/Storystarter.h"

#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/WorldManagerNames.h"
#include "crafting/store/CraftsManager.h"
#include "objects/keys/StorystarterKey.h"
#include "platform/log/Log.h"
#include "platform/render/SpriteRenderer.h"

engine::FieldList<Storystarter> Storystarter::Fields() {
    return engine::FieldList<Storystarter>()
        .Add("typeName", &Storystarter::typeName)
        .Add("storystarterParts", &Storystarter::storystarterParts)
        .Add("allSprites", &Storystarter::allSprites)
        .Add("scriptMovableObject", &Storystarter::scriptMovableObject);
}

void Storystarter::Awake() {
    workshop.Adopt(engine::EnumString(typeName));
    if (!scriptMovableObject) return;
    // Taken while the prop still stands where the scene put it; ReturnPropHome relies on this
    // position and on the registry found next.
    startingPosition = scriptMovableObject->transform().localPosition();
    scriptDraggablesManager = scriptMovableObject->GetComponentInParent<DraggablesManager>();
}

void Storystarter::KeyHovering(StorystarterKey* key) {
    currentKeyHovering = key;
    isKeyHovering_ = key != nullptr;
}

bool Storystarter::LoadScene(StorystarterKey* openingKey) {
    // Both tests must pass: a key of the right type that is not the one hovering is refused, and
    // so is a hovering key of another type.
    if (openingKey && (openingKey != currentKeyHovering.Get() || openingKey->type() != typeName)) return false;
    return workshop.Open(engine::EnumString(typeName));
}

void Storystarter::UnloadScene(bool isNewCraft) {
    // A failed close stops everything after it, so a repeated call neither shows the result again
    // nor sends the key back twice.
    if (!workshop.Close()) return;
    if (!CraftsManager::Instance()) {
        engine::Log::Error("CraftsManager object is null");
        return;
    }
    // The prop leaves the water before the built state is shown, as that step may move it home.
    if (scriptMovableObject && scriptMovableObject->IsObjectInWater()) scriptMovableObject->TakeOutOfWater();
    SetSpecificStorystarter(false, isNewCraft);
    // The hover stays: the key clears it the next time it is dragged away.
    if (isKeyHovering_ && currentKeyHovering) currentKeyHovering->ReturnToStartPosition(true);
}

void Storystarter::SwitchOnAllSprites() {
    for (const engine::Ref<engine::SpriteRenderer>& sprite : allSprites)
        if (sprite) sprite->SetEnabled(true);
}

void Storystarter::ShowPropBuilt(bool isNewCraft) {
    MovableObject* prop = scriptMovableObject.Get();
    isObjectCrafted = true;
    if (!prop) return;
    prop->EnableCollider(true);
    // At load time or after a visit without a new build, the prop stays where it is.
    if (!isNewCraft) return;
    // The kind lets go of the prop before it moves, while it still stands at its old place.
    FreePropForNewBuild(*prop);
    ReturnPropHome(*prop);
}

void Storystarter::ReturnPropHome(MovableObject& prop) {
    // A basket place would keep a prop that has left it as its content.
    if (prop.IsBeingCarried()) prop.RemovedFromCarrier();
    prop.parentBasket = nullptr;
    // The prop leaves its present registry before it is given the home one and brought in there.
    prop.LeaveDraggablesManager();
    prop.SetDraggablesManager(scriptDraggablesManager.Get());
    if (scriptDraggablesManager) scriptDraggablesManager->BringObjectIn(prop);
    // The stored position is local, so it is set after the home registry has taken the prop in,
    // and the state is cached last to record the final place.
    prop.transform().SetLocalPosition(startingPosition);
    prop.CacheState();
}

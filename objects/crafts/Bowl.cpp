/*
 * Keeps a bowl's basket tied to the bowl's number and tells characters when the bowl hovers over
 * them. The carrier's name is renewed whenever the number changes and before saved state is read.
 * While the bowl is dragged, each move looks up the character beneath it and compares it with the
 * one remembered from the move before.
 */
#include "objects/crafts/Bowl.h"

#include "characters/Tuftkin.h"
#include "core/objects/BasketCarrier.h"
#include "core/objects/BasketPlace.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"

engine::FieldList<Bowl> Bowl::Fields() {
    return engine::FieldList<Bowl>::Extending(CraftedObject::Fields()).Add("carrier", &Bowl::carrier);
}

void Bowl::Initialize() { SetHoldingPointToFirstStandingPoint(); }

void Bowl::NameCarrier() {
    // A bowl named "Clay" with craftID 3 names its carrier "Clay3".
    if (carrier) carrier->object().SetName(name() + std::to_string(craftID));
}

void Bowl::CraftNumberChanged(bool isLoadingTime) {
    NameCarrier();
    if (isLoadingTime || !carrier) return;
    // What it carries saved the carrier's old name: it writes the new one.
    for (const engine::Ref<BasketPlace>& place : carrier->basketPlaces)
        if (MovableObject* carried = place ? place->currentObjectHeld() : nullptr) carried->CacheState();
}

void Bowl::LoadSavedState() {
    // The name is set before the base class restores the bowl, so props looking for their carrier
    // by its saved name can match it.
    NameCarrier();
    CraftedObject::LoadSavedState();
}

void Bowl::LeaveWithOwnParts() {
    if (carrier) carrier->PlaceItemsOut(scriptDraggablesManager.Get());
}

engine::Collider2D* Bowl::GetTuftkinCollider() {
    if (!thisCollider) {
        engine::Log::Error("Movable object must have collider");
        return nullptr;
    }
    // Cleared first, so slots the query leaves unwritten are null and end the loop below instead
    // of showing an earlier move's hits.
    raycastResults.fill(nullptr);
    thisCollider->OverlapCollider(filter, raycastResults);
    for (engine::Collider2D* found : raycastResults) {
        if (!found) break;
        if (found->object().tag() == "Tuftkin") return found;
    }
    return nullptr;
}

void Bowl::WhileDragging() {
    engine::Collider2D* under = GetTuftkinCollider();
    Tuftkin* character = under ? under->GetComponentInParent<Tuftkin>() : nullptr;
    Tuftkin* remembered = collidingCharacter.Get();
    // Moved straight from one character to another, the first hears that the bowl left.
    if (remembered && remembered != character) {
        remembered->HoveringOver(false, *this);
        collidingCharacter = nullptr;
    }
    // With nobody beneath, a remembered character has already been told and forgotten above.
    if (!character) return;
    collidingCharacter = character;
    character->HoveringOver(true, *this);
}

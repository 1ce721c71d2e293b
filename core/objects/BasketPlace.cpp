/*
 * Holds one prop and keeps the reference and the empty flag in step: AddObject sets both, and both
 * ways out end in Empty. AddObject replaces whatever was held, so Basket asks isEmpty before
 * calling it.
 */
#include "core/objects/BasketPlace.h"

#include "core/objects/BasketCarrier.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"

void BasketPlace::Awake() { scriptBasket = GetComponentInParent<Basket>(); }

void BasketPlace::AddObject(MovableObject& newObject) {
    isEmpty_ = false;
    currentObjectHeld_ = &newObject;
    newObject.LeaveDraggablesManager();
    if (scriptBasket && scriptBasket->isMovable) FitPlaceScale(newObject);
    newObject.transform().SetParent(&transform(), false);
    newObject.transform().SetLocalPosition({0, 0, 0});
}

void BasketPlace::FitPlaceScale(const MovableObject& newObject) {
    const auto* carrier = dynamic_cast<const BasketCarrier*>(scriptBasket.Get());
    const float bowlScale = carrier ? carrier->basketScale().x : 1;
    // With the bowl at 2 the place gets 0.5, and the two cancel to 1. A zero scale cannot be
    // divided by and leaves the place at 1.
    const bool keepsOwnSize = newObject.objectType == WorldManager::StandingObjects::WeeTuftkin && bowlScale != 0;
    const float scale = keepsOwnSize ? 1 / bowlScale : 1;
    transform().SetLocalScale({scale, scale, scale});
}

void BasketPlace::RemoveObject(DraggablesManager* draggablesHolder) {
    // The registry gets the prop before Empty drops the reference.
    if (draggablesHolder && currentObjectHeld_) draggablesHolder->BringObjectIn(*currentObjectHeld_);
    Empty();
}

void BasketPlace::CarrierRemoved() {
    if (currentObjectHeld_) currentObjectHeld_->TakeOutFromCarrier();
    Empty();
}

void BasketPlace::Empty() {
    currentObjectHeld_ = nullptr;
    isEmpty_ = true;
}

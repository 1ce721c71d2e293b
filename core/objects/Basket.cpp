/*
 * Keeps props in the places gathered from its child objects on waking. Placing and removing both
 * start by looking up the place that already holds the prop, so a prop placed twice still takes
 * one place.
 */
#include "core/objects/Basket.h"

#include "core/objects/BasketPlace.h"

engine::FieldList<Basket> Basket::Fields() { return engine::FieldList<Basket>().Add("isMovable", &Basket::isMovable); }

void Basket::Awake() {
    basketPlaces.clear();
    for (BasketPlace* place : object().GetComponentsInChildren<BasketPlace>(true)) basketPlaces.emplace_back(place);
}

BasketPlace* Basket::PlaceHolding(const MovableObject& object) const {
    // Compares addresses, so only this very object matches.
    for (const engine::Ref<BasketPlace>& place : basketPlaces)
        if (place && !place->isEmpty() && place->currentObjectHeld() == &object) return place.Get();
    return nullptr;
}

bool Basket::PlaceInBasket(MovableObject& objectToHold) {
    // A second reading of the same saved state leaves the object where it is.
    if (PlaceHolding(objectToHold)) return true;
    for (const engine::Ref<BasketPlace>& place : basketPlaces) {
        if (!place || !place->isEmpty()) continue;
        place->AddObject(objectToHold);
        return true;
    }
    return false;
}

bool Basket::RemoveFromBasket(MovableObject& objectToTake) {
    BasketPlace* place = PlaceHolding(objectToTake);
    if (!place) return false;
    // No registry is passed, so the prop ends up in none; the caller decides where it goes next.
    place->RemoveObject(nullptr);
    return true;
}

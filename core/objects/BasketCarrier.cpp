/*
 * Finds the bowl above it on waking and notes that bowl's scale, and later empties each occupied
 * place on request.
 */
#include "core/objects/BasketCarrier.h"

#include "core/objects/BasketPlace.h"
#include "objects/crafts/Bowl.h"

void BasketCarrier::Awake() {
    Basket::Awake();
    parentBowl_ = GetComponentInParent<Bowl>();
    if (parentBowl_) basketScale_ = parentBowl_->transform().localScale();
}

void BasketCarrier::PlaceItemsOut(DraggablesManager*) {
    for (const engine::Ref<BasketPlace>& place : basketPlaces)
        if (place && !place->isEmpty()) place->CarrierRemoved();
}

/*
 * Adds the carrier to the fields taken over from MovableObject and sets the holding point at
 * initialization.
 */
#include "objects/Bowl.h"

#include "core/objects/BasketCarrier.h"

engine::FieldList<Bowl> Bowl::Fields() {
    return engine::FieldList<Bowl>::Extending(MovableObject::Fields()).Add("carrier", &Bowl::carrier);
}

void Bowl::Initialize() { SetHoldingPointToFirstStandingPoint(); }

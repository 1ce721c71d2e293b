/*
 * Detaches carried produce from its carrier before it leaves its registry.
 */
#include "objects/garden/PickedProduce.h"

#include "core/objects/MovableObject.h"

void TakeProduceOutOfWorld(MovableObject& produce) {
    if (produce.IsBeingCarried()) produce.RemovedFromCarrier();
    produce.LeaveDraggablesManager();
}

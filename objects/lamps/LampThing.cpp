/*
 * Notes whether the lamp has a sorting group, which LampThingSwitch reads to choose a layer.
 */
#include "objects/lamps/LampThing.h"

#include "platform/render/SortingGroup.h"

void LampThing::Initialize() {
    thisSortingGroup = GetComponent<engine::SortingGroup>();
    isWithSortingGroup = thisSortingGroup.Get() != nullptr;
}

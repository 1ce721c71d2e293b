#include "objects/lamps/Lamp.h"

#include "objects/lamps/LightSwitch.h"
#include "platform/render/SortingGroup.h"

namespace {
using Layer = WorldManager::LayerNames;
}  // namespace

LightSwitch* Lamp::FindSwitch() {
    if (!lampSwitch) lampSwitch = GetComponentInChildren<LightSwitch>(true);
    return lampSwitch.Get();
}

void Lamp::Initialize() {
    FindSwitch();
    thisSortingGroup = GetComponent<engine::SortingGroup>();
    isWithSortingGroup = thisSortingGroup.Get() != nullptr;
}

void Lamp::ShineFrom(Layer layer) {
    if (lampSwitch) lampSwitch->ChangeLightBulb(layer);
}

void Lamp::PlaceObjectInWater(StandingArea* standingPlace) {
    CraftedObject::PlaceObjectInWater(standingPlace);
    ShineFrom(Layer::Playground);
}

// In a house the lamp shines from its house bulb, whatever the area's own layer.
void Lamp::PlaceObjectInside(StandingArea* standingPlace, bool isHotspot) {
    CraftedObject::PlaceObjectInside(standingPlace, isHotspot);
    ShineFrom(Layer::HouseFront);
}

void Lamp::PlaceObjectOutside(StandingArea* standingPlace, bool isHotspot) {
    CraftedObject::PlaceObjectOutside(standingPlace, isHotspot);
    ShineFrom(Layer::Playground);
}

void Lamp::BringObjectInFront() {
    CraftedObject::BringObjectInFront();
    ShineFrom(Layer::Default);
}

void Lamp::LookAsTemplate() {
    CraftedObject::LookAsTemplate();
    if (LightSwitch* light = FindSwitch()) light->StartAsNewLamp();
}

// The store numbers a lamp before its first frame, so the switch may not be known yet.
void Lamp::CraftNumberChanged(bool isLoadingTime) {
    if (LightSwitch* light = FindSwitch()) light->LampNumbered(isLoadingTime);
}

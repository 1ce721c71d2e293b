/*
 * Decides which sorting layer a character is drawn on as it is lifted and put down, and keeps the
 * prop in its hands on the same one. Lifting only shows a layer, so the kept one can be brought
 * back afterwards, while each placement stores a new layer and updates the water and house flags.
 */
#include "characters/Tuftkin.h"

#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

engine::FieldList<Tuftkin> Tuftkin::Fields() {
    return engine::FieldList<Tuftkin>::Extending(DraggableObject::Fields()).Add("objectHolder", &Tuftkin::objectHolder);
}

// Enabling empties the hands and the reach list, so a saved prop must be offered again before it
// can be held.
void Tuftkin::SpecificObjectEnabled() {
    objectType = WorldManager::StandingObjects::Tufkin;
    if (thisRenderer) sortingLayerName = thisRenderer->sortingLayerName;
    characterInteraction = WorldManager::CharacterInteractionTypes::stand;
    isHoldingAnObject = false;
    currentObjectBeingHeld = nullptr;
    currentObjectsInReach.clear();
}

void Tuftkin::TakeLayer(const std::string& layerName, bool store) {
    if (store) SetSortingLayerName(layerName);
    else ShowOnSortingLayer(layerName);
    // The prop is only shown on the layer, even when the character stores it.
    if (currentObjectBeingHeld) currentObjectBeingHeld->ShowOnSortingLayer(layerName);
}

void Tuftkin::BringObjectInFront() {
    TakeLayer("Default", false);
    transform().SetParent(nullptr, true);
    LeaveDraggablesManager();
}

void Tuftkin::BringToStartingLayer() { TakeLayer(sortingLayerName, false); }

void Tuftkin::PlaceObjectOutside(StandingArea*, bool) {
    isObjectInWater = false;
    isObjectInHouse = false;
    TakeLayer(std::string(engine::EnumName(WorldManager::LayerNames::Playground)), true);
}

void Tuftkin::PlaceObjectInside(StandingArea* standingPlace, bool) {
    isObjectInWater = false;
    isObjectInHouse = true;
    // Without a standing place the flags still change, but the layer stays as it was.
    if (standingPlace) TakeLayer(std::string(engine::EnumName(standingPlace->layerName())), true);
}

void Tuftkin::PlaceObjectInWater(StandingArea*) {
    isObjectInWater = true;
    isObjectInHouse = false;
    TakeLayer(std::string(engine::EnumName(WorldManager::LayerNames::Playground)), true);
}

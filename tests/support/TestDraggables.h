/*
 * Stands in for real draggables, over either base class, so that tests can steer and observe the
 * drag code. A test sets the answers beforehand, lets the hooks run, then reads the journal and
 * the last placement. Lifting remembers the current layer and returning restores it, while placing
 * takes the layer of the area instead.
 */
#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/objects/DraggableObject.h"
#include "core/objects/MovableObject.h"
#include "core/world/DraggablesManager.h"
#include "core/world/StandingArea.h"
#include "core/world/WorldManagerNames.h"
#include "platform/scene/ComponentRegistry.h"

namespace test {

// A draggable of the tests: every hook journals its call and does the least the drag system
// relies on (placing takes the area's layer, lifting leaves parent and registry).
template <class Base>
class ScriptedDraggable : public Base {
public:
    std::vector<std::string> calls;
    bool carrierTakes = false;
    bool hotSpotTakes = false;
    bool leavesCarrier = true;
    // Whether the object lies over a character now; never by default.
    std::function<bool()> overCharacter;
    StandingArea* placedIn = nullptr;
    bool placedAsHotspot = false;

    // Both variants start from the fields of DraggableObject and add none, so the scripted answers
    // can only be set from code.
    static engine::FieldList<ScriptedDraggable> Fields() {
        return engine::FieldList<ScriptedDraggable>::Extending(DraggableObject::Fields());
    }

    // Sets the state flags directly, without running a hook, so nothing is journaled. The this->
    // is required because the members come from a base that depends on the template parameter.
    void Attach(bool holded, bool carried, bool hanged) {
        this->isBeingHolded = holded;
        this->isBeingCarried = carried;
        this->isBeingHanged = hanged;
    }
    void SetStanding(bool standing) { this->isStandingOnGround = standing; }
    void SetInWater(bool inWater) { this->isObjectInWater = inWater; }
    int Count(const std::string& call) const { return static_cast<int>(std::ranges::count(calls, call)); }

    void WhileDragging() override { calls.push_back("WhileDragging"); }
    void OnObjectDrag(bool isDragging, DraggableObject* sender) override {
        // Calls about another draggable are ignored, so Count("DragStarted") tells only of this
        // object's own drags.
        if (sender == this) calls.push_back(isDragging ? "DragStarted" : "DragEnded");
    }
    void PlaceObjectInWater(StandingArea* area) override {
        Placed("PlaceObjectInWater", area, false);
        // Must follow Placed, which clears the flag for every kind of placement.
        this->isObjectInWater = true;
    }
    void PlaceObjectInside(StandingArea* area, bool isHotspot) override { Placed("PlaceObjectInside", area, isHotspot); }
    void PlaceObjectOutside(StandingArea* area, bool isHotspot) override { Placed("PlaceObjectOutside", area, isHotspot); }
    void BringObjectInFront() override {
        calls.push_back("BringObjectInFront");
        // Read before the layer is changed below, otherwise "Default" would be remembered as the
        // layer to return to.
        startingLayer = this->sortingLayerName;
        this->transform().SetParent(nullptr, true);
        this->SetSortingLayerName("Default");
        // Without a manager the lift still detaches the object and changes its layer.
        if (this->scriptDraggablesManager) this->scriptDraggablesManager->BringObjectOut(*this);
    }
    void BringToStartingLayer() override {
        calls.push_back("BringToStartingLayer");
        this->SetSortingLayerName(startingLayer);
    }
    bool PlacedOnHotSpot() override { return Journal("PlacedOnHotSpot", hotSpotTakes); }
    bool RemovedFromHotSpot() override { return Journal("RemovedFromHotSpot", false); }
    bool PlacedOnCarrier() override { return Journal("PlacedOnCarrier", carrierTakes); }
    bool RemovedFromCarrier() override { return Journal("RemovedFromCarrier", leavesCarrier); }
    void SpecificObjectEnabled() override { calls.push_back("SpecificObjectEnabled"); }
    void SpecificObjectDisabled() override { calls.push_back("SpecificObjectDisabled"); }
    void LoadSavedState() override { calls.push_back("LoadSavedState"); }
    // An empty std::function throws when called, so it is tested first and counts as false.
    bool IsInFrontOfTuftkin() override { return overCharacter && overCharacter(); }

private:
    std::string startingLayer;

    bool Journal(const char* call, bool answer) {
        calls.push_back(call);
        return answer;
    }
    // The area must not be null, as its layer is read at the end. Only the latest placement is
    // kept, while the journal holds them all.
    void Placed(const char* call, StandingArea* area, bool isHotspot) {
        calls.push_back(call);
        placedIn = area;
        placedAsHotspot = isHotspot;
        this->isObjectInWater = false;
        this->SetSortingLayerName(std::string(engine::EnumName(area->layerName())));
    }
};

using TestDraggable = ScriptedDraggable<DraggableObject>;
using TestMovable = ScriptedDraggable<MovableObject>;

inline void RegisterTestDraggables(engine::ComponentRegistry& registry) {
    registry.Register<TestDraggable>("TestDraggable", TestDraggable::Fields());
    registry.Register<TestMovable>("TestMovable", TestMovable::Fields());
}

}  // namespace test

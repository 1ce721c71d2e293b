// The hands of a character: which props it takes, and letting go of them.
#include <algorithm>

#include "characters/Tuftkin.h"
#include "core/objects/MovableObject.h"
#include "core/objects/ObjectInteraction.h"
#include "platform/scene/Transform.h"

namespace {
using Pose = WorldManager::CharacterInteractionTypes;
using Interaction = WorldManager::ObjectInteractionTypes;
}  // namespace

// Compares by identity. Null is refused first, as it would otherwise match an entry whose Get
// returns null.
bool Tuftkin::IsInReach(const ObjectInteraction* prop) const {
    return prop && std::ranges::any_of(currentObjectsInReach,
                                       [prop](const engine::Ref<ObjectInteraction>& entry) { return entry.Get() == prop; });
}

// Every refusal comes before the first change, so a false result leaves character and prop
// untouched. The prop must already be in the reach list, and its entry stays there while it is
// held.
bool Tuftkin::HoldObject(MovableObject& objectToHold, bool isFoodToMouth) {
    // Eating at the mouth comes with the food itself.
    if (isFoodToMouth) return false;
    const ObjectInteraction* prop = objectToHold.scriptObjectInteraction.Get();
    if (isHoldingAnObject || !IsInReach(prop)) return false;
    if (characterInteraction == Pose::dance || characterInteraction == Pose::jump) return false;
    if (prop->type() == Interaction::none) return false;
    currentObjectBeingHeld = &objectToHold;
    objectToHold.SetSortingLayerName(sortingLayerName);
    engine::Transform& held = objectToHold.transform();
    // Without a hand anchor the prop hangs from the character itself. Its local position and
    // rotation are zeroed after parenting, so they count from the new parent.
    held.SetParent(objectHolder ? objectHolder.Get() : &transform(), false);
    held.SetLocalPosition({0, 0, 0});
    held.SetLocalRotation(0);
    isHoldingAnObject = true;
    return true;
}

bool Tuftkin::RemoveObject() {
    MovableObject* held = currentObjectBeingHeld.Get();
    if (!isHoldingAnObject || !held) return false;
    const ObjectInteraction* prop = held->scriptObjectInteraction.Get();
    if (!prop) {
        engine::Log::Error("Error with finding holded object interaction script");
        return false;
    }
    isHoldingAnObject = false;
    const auto entry = std::ranges::find(currentObjectsInReach, prop, &engine::Ref<ObjectInteraction>::Get);
    // The prop is detached only if it is still in reach. Food that has already hovered away has
    // lost its entry, so it is merely forgotten and keeps whatever parent it has.
    if (entry != currentObjectsInReach.end()) {
        held->transform().SetParent(nullptr, true);
        currentObjectsInReach.erase(entry);
    }
    currentObjectBeingHeld = nullptr;
    return true;
}

void Tuftkin::HoveringOver(bool isHovering, MovableObject& hoveringObject) {
    if (IsBeingDragged()) return;
    const std::string& tag = hoveringObject.object().tag();
    // Full hands ignore an InteractiveObject both arriving and leaving, so a held one keeps the
    // entry that RemoveObject needs to detach it. Food, Drink and Wood still pass and can enter or
    // leave the list.
    if (tag == "InteractiveObject" && isHoldingAnObject) return;
    if (!hoveringObject.IsBeingDragged() || hoveringObject.IsBeingCarried()) return;
    if (tag != "InteractiveObject" && tag != "Food" && tag != "Drink" && tag != "Wood") return;
    ObjectInteraction* prop = hoveringObject.scriptObjectInteraction.Get();
    if (!prop) return;
    if (isHovering) {
        PlaceObjectInHands(*prop);
        return;
    }
    const auto entry = std::ranges::find(currentObjectsInReach, prop, &engine::Ref<ObjectInteraction>::Get);
    if (entry != currentObjectsInReach.end()) currentObjectsInReach.erase(entry);
}

// HoveringOver and RemoveObject erase a single entry, so a duplicate would leave the prop takeable
// after it had gone.
void Tuftkin::PlaceObjectInHands(ObjectInteraction& holdingObject) {
    // One entry per prop, however often it is offered.
    if (!IsInReach(&holdingObject)) currentObjectsInReach.emplace_back(&holdingObject);
}

/*
 * Keeps the list of draggable objects held by one registry and moves objects between registries.
 * Awake collects those already below it, and BringObjectIn reparents a newcomer and passes it to
 * Register. Register updates the list and the object's scriptDraggablesManager, the pointer
 * through which the next registry finds the one to leave. The getters build fresh lists from the
 * same entries.
 */
#include "core/world/DraggablesManager.h"

#include <algorithm>

#include "characters/Tuftkin.h"
#include "core/objects/DraggableObject.h"
#include "core/world/WorldManagerNames.h"
#include "platform/scene/Transform.h"

engine::FieldList<DraggablesManager> DraggablesManager::Fields() {
    return engine::FieldList<DraggablesManager>().Add("area", &DraggablesManager::area);
}

void DraggablesManager::Awake() {
    draggables.clear();
    for (DraggableObject* below : object().GetComponentsInChildren<DraggableObject>()) {
        if (IsRegistered(*below)) continue;
        below->scriptDraggablesManager = this;
        draggables.emplace_back(below);
    }
}

void DraggablesManager::BringObjectIn(DraggableObject& objectToBringIn) {
    // The notice goes out before the move, so at this point the object still has its former parent
    // and registry.
    WorldManager::ObjectAddedToArea(this, &objectToBringIn);
    objectToBringIn.transform().SetParent(&transform(), true);
    Register(objectToBringIn);
}

void DraggablesManager::Register(DraggableObject& objectToRegister) {
    // An object lives in one registry only: the one it comes from lets it go.
    DraggablesManager* previous = objectToRegister.scriptDraggablesManager.Get();
    if (previous && previous != this) previous->BringObjectOut(objectToRegister);
    objectToRegister.scriptDraggablesManager = this;
    // The list decides here, not the back pointer: an object taken out of this registry still
    // points to it and has to be added again.
    if (!IsRegistered(objectToRegister)) draggables.emplace_back(&objectToRegister);
}

bool DraggablesManager::IsRegistered(const DraggableObject& object) const {
    return std::ranges::find(draggables, &object, &engine::Ref<DraggableObject>::Get) != draggables.end();
}

// Removes the list entry alone; the object's parent and scriptDraggablesManager stay as they are
// until a registry takes it in.
void DraggablesManager::BringObjectOut(DraggableObject& objectToBringOut) {
    std::erase_if(draggables, [&](const engine::Ref<DraggableObject>& entry) { return entry.Get() == &objectToBringOut; });
}

std::vector<DraggableObject*> DraggablesManager::GetDraggables() const {
    std::vector<DraggableObject*> copy;
    // Entries whose object is gone are skipped. The result is a copy, so a caller may bring
    // objects in or out while walking it.
    for (const engine::Ref<DraggableObject>& entry : draggables)
        if (entry) copy.push_back(entry.Get());
    return copy;
}

std::vector<DraggableObject*> DraggablesManager::RegisteredOfKind(WorldManager::StandingObjects kind) const {
    std::vector<DraggableObject*> found = GetDraggables();
    std::erase_if(found, [kind](const DraggableObject* entry) { return entry->objectType != kind; });
    return found;
}

std::vector<Tuftkin*> DraggablesManager::GetTuftkins() const {
    std::vector<Tuftkin*> found;
    // The kind alone does not prove the class, so entries that fail the cast are left out.
    for (DraggableObject* entry : RegisteredOfKind(WorldManager::StandingObjects::Tufkin))
        if (auto* character = dynamic_cast<Tuftkin*>(entry)) found.push_back(character);
    return found;
}

std::vector<DraggableObject*> DraggablesManager::GetWeeTuftkins() const {
    return RegisteredOfKind(WorldManager::StandingObjects::WeeTuftkin);
}

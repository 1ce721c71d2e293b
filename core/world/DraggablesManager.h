#pragma once
#include <vector>

#include "core/world/WorldManager.h"
#include "platform/core/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

class DraggableObject;
class Tuftkin;

// The registry of one location of the world: the objects resting there are its children, and
// their saved location is its area's name.
class DraggablesManager : public engine::Component {
public:
    WorldManager::Locations area = WorldManager::Locations::Stage;

    static engine::FieldList<DraggablesManager> Fields();

    // Raises addedObjectToArea, parents the object here and registers it once.
    void BringObjectIn(DraggableObject& objectToBringIn);
    // Registers an object already parented here, without a notice: it is only reading back where
    // it was saved.
    void Register(DraggableObject& objectToRegister);
    void BringObjectOut(DraggableObject& objectToBringOut);
    std::vector<DraggableObject*> GetDraggables() const;
    // The registered characters and small characters, in registration order.
    std::vector<Tuftkin*> GetTuftkins() const;
    std::vector<DraggableObject*> GetWeeTuftkins() const;

protected:
    void Awake() override;

private:
    bool IsRegistered(const DraggableObject& object) const;
    std::vector<DraggableObject*> RegisteredOfKind(WorldManager::StandingObjects kind) const;

    std::vector<engine::Ref<DraggableObject>> draggables;
};

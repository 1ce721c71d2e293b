#pragma once
#include "core/world/WorldManager.h"
#include "platform/scene/Component.h"
#include "platform/scene/FieldList.h"

// The registry of one area of the world, found by the area's name.
class DraggablesManager : public engine::Component {
public:
    WorldManager::Locations area = WorldManager::Locations::Stage;

    static engine::FieldList<DraggablesManager> Fields();
};

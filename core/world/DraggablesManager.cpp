#include "core/world/DraggablesManager.h"

#include "core/world/WorldManagerNames.h"

engine::FieldList<DraggablesManager> DraggablesManager::Fields() {
    return engine::FieldList<DraggablesManager>().Add("area", &DraggablesManager::area);
}

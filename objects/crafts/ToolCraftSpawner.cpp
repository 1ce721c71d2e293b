#include "objects/crafts/ToolCraftSpawner.h"

#include "core/world/WorldManagerNames.h"

engine::FieldList<ToolCraftSpawner> ToolCraftSpawner::Fields() {
    return engine::FieldList<ToolCraftSpawner>().Add("toolName", &ToolCraftSpawner::toolName);
}

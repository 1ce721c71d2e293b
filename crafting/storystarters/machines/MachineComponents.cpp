/*
 * Ties each concrete machine component to a name and, where it has any, to the fields that can be
 * set on it.
 */
#include "crafting/storystarters/machines/MachineComponents.h"

#include "crafting/storystarters/machines/BathHandle.h"
#include "crafting/storystarters/machines/BathHandleSnapArea.h"
#include "crafting/storystarters/machines/BathManager.h"
#include "crafting/storystarters/machines/JumpPillowMachine.h"
#include "crafting/storystarters/machines/MachinePartSnapArea.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterMachineComponents(engine::ComponentRegistry& registry) {
    // This manager adds no fields, so the shared list is extended for its type unchanged. Calling
    // the shared Fields() also registers the button actions, which the page's buttons need.
    registry.Register<JumpPillowManager>("JumpPillowManager",
                                         engine::FieldList<JumpPillowManager>::Extending(StorystarterMachineManager::Fields()));
    registry.Register<BathManager>("BathManager", BathManager::Fields());
    registry.Register<JumpPillowPart>("JumpPillowPart", JumpPillowPart::Fields());
    registry.Register<BathPart>("BathPart", engine::FieldList<BathPart>::Extending(MachinePart::Fields()));
    registry.Register<BathHandle>("BathHandle");
    registry.Register<MachinePartSnapArea>("MachinePartSnapArea", MachinePartSnapArea::Fields());
    // No field list is given: this slot finds its two images itself in Awake.
    registry.Register<BathHandleSnapArea>("BathHandleSnapArea");
}

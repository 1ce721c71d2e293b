/*
 * Registers the components of the decoration and horn steps under fixed string names. The two
 * areas and HornPart also pass their field lists; the other kinds are registered by name alone, so
 * a new scene-set field on one of those needs a list here too.
 */
#include "crafting/storystarters/DecorationComponents.h"

#include "crafting/storystarters/DecorationArea.h"
#include "crafting/storystarters/DecorationPart.h"
#include "crafting/storystarters/DecorationPointer.h"
#include "crafting/storystarters/HornArea.h"
#include "crafting/storystarters/HornPart.h"
#include "crafting/storystarters/StageEdge.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterDecorationComponents(engine::ComponentRegistry& registry) {
    registry.Register<DecorationArea>("DecorationArea", DecorationArea::Fields());
    registry.Register<DecorationPart>("DecorationPart");
    registry.Register<DecorationPointer>("DecorationPointer");
    registry.Register<StageEdge>("StageEdge");
    registry.Register<HornArea>("HornArea", HornArea::Fields());
    registry.Register<HornPart>("HornPart", HornPart::Fields());
}

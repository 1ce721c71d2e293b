/*
 * Gives the registry a name and a component type for each kind of prop, in most cases with a list
 * of its fields. The lists build on one another: a kind either brings its own Fields() or extends
 * the list of a base, so that base fields such as magicStarAnimator come along. The order of the
 * calls follows no dependency between the kinds shown here.
 */
#include "objects/ObjectComponents.h"

#include "objects/Bath.h"
#include "objects/Curtain.h"
#include "objects/crafts/Bowl.h"
#include "objects/crafts/CraftSpawnPoint.h"
#include "objects/crafts/Instrument.h"
#include "objects/crafts/InstrumentSpawner.h"
#include "objects/crafts/Mask.h"
#include "objects/crafts/Plant.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "objects/drinks/Cup.h"
#include "objects/food/Food.h"
#include "objects/food/FoodSpawnPoint.h"
#include "objects/food/FoodSpawner.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/HybridSeed.h"
#include "objects/garden/Vegetable.h"
#include "objects/lamps/Lamp.h"
#include "objects/lamps/LampThing.h"
#include "objects/lamps/LampThingSwitch.h"
#include "objects/lamps/LightSwitch.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterObjectComponents(engine::ComponentRegistry& registry) {
    // Built once and shared by the crafted kinds below that add no fields of their own.
    const auto crafted = CraftedObject::Fields();
    registry.Register<Food>("Food", Food::Fields());
    registry.Register<Plant>("Plant", Plant::Fields());
    // Mask declares no Fields(), so Mask::Fields() would be the inherited one, typed for
    // CraftedObject; Extending makes a list typed for Mask from the same fields.
    registry.Register<Mask>("Mask", engine::FieldList<Mask>::Extending(crafted));
    registry.Register<Lamp>("Lamp", engine::FieldList<Lamp>::Extending(crafted));
    registry.Register<Bowl>("Bowl", Bowl::Fields());
    registry.Register<Instrument>("Instrument", engine::FieldList<Instrument>::Extending(crafted));
    registry.Register<LightSwitch>("LightSwitch", LightSwitch::Fields());
    // No field list: showeringTuftkin is filled at run time by ToggleShoweringTuftkin.
    registry.Register<Bath>("Bath");
    // scriptHouse is left out because Curtain::Start looks the house up itself.
    registry.Register<Curtain>("Curtain", engine::FieldList<Curtain>::Extending(StandingObject::Fields()));
    registry.Register<LampThing>("LampThing", engine::FieldList<LampThing>::Extending(MovableObject::Fields()));
    registry.Register<LampThingSwitch>("LampThingSwitch", LampThingSwitch::Fields());
    registry.Register<ToolCraftSpawner>("ToolCraftSpawner", ToolCraftSpawner::Fields());
    registry.Register<InstrumentSpawner>("InstrumentSpawner",
                                         engine::FieldList<InstrumentSpawner>::Extending(ToolCraftSpawner::Fields()));
    // The point finds its spawner in Awake and its craft when one is placed or loaded, so it has
    // no fields to list.
    registry.Register<CraftSpawnPoint>("CraftSpawnPoint");
    registry.Register<FoodSpawner>("FoodSpawner", FoodSpawner::Fields());
    registry.Register<FoodSpawnPoint>("FoodSpawnPoint");
    registry.Register<Fruit>("Fruit", Fruit::Fields());
    registry.Register<Vegetable>("Vegetable", Vegetable::Fields());
    registry.Register<HybridSeed>("HybridSeed", HybridSeed::Fields());
    registry.Register<Cup>("Cup", Cup::Fields());
}

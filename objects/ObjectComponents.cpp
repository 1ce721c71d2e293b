#include "objects/ObjectComponents.h"

#include "objects/Bath.h"
#include "objects/Bowl.h"
#include "objects/Curtain.h"
#include "objects/Instrument.h"
#include "objects/crafts/ToolCraftSpawner.h"
#include "objects/lamps/LampThing.h"
#include "objects/lamps/LampThingSwitch.h"
#include "objects/lamps/LightSwitch.h"
#include "objects/garden/Fruit.h"
#include "objects/garden/HybridSeed.h"
#include "objects/garden/Vegetable.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterObjectComponents(engine::ComponentRegistry& registry) {
    registry.Register<Bowl>("Bowl", Bowl::Fields());
    registry.Register<Instrument>("Instrument", engine::FieldList<Instrument>::Extending(MovableObject::Fields()));
    registry.Register<Bath>("Bath");
    registry.Register<Curtain>("Curtain", engine::FieldList<Curtain>::Extending(StandingObject::Fields()));
    registry.Register<LampThing>("LampThing", engine::FieldList<LampThing>::Extending(MovableObject::Fields()));
    registry.Register<LightSwitch>("LightSwitch", LightSwitch::Fields());
    registry.Register<LampThingSwitch>("LampThingSwitch", LampThingSwitch::Fields());
    registry.Register<ToolCraftSpawner>("ToolCraftSpawner", ToolCraftSpawner::Fields());
    registry.Register<Fruit>("Fruit", Fruit::Fields());
    registry.Register<Vegetable>("Vegetable", Vegetable::Fields());
    registry.Register<HybridSeed>("HybridSeed", HybridSeed::Fields());
}

/*
 * Ties each prop's scene name to its class and loadable fields; Instrument adds none to
 * MovableObject's, and Bath registers without a list.
 */
#include "objects/ObjectComponents.h"

#include "objects/Bath.h"
#include "objects/Bowl.h"
#include "objects/Instrument.h"
#include "platform/scene/ComponentRegistry.h"

void RegisterObjectComponents(engine::ComponentRegistry& registry) {
    registry.Register<Bowl>("Bowl", Bowl::Fields());
    registry.Register<Instrument>("Instrument", engine::FieldList<Instrument>::Extending(MovableObject::Fields()));
    registry.Register<Bath>("Bath");
}

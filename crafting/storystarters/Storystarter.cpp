#include "crafting/storystarters/Storystarter.h"

#include "core/world/WorldManagerNames.h"

engine::FieldList<Storystarter> Storystarter::Fields() {
    return engine::FieldList<Storystarter>().Add("typeName", &Storystarter::typeName);
}

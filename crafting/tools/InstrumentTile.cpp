/*
 * Sends the image that belongs behind to first sibling, where it is drawn before the others, then
 * lets the base class show the record.
 */
#include "crafting/tools/InstrumentTile.h"

#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"

void InstrumentTile::SetupCraftImage(const CraftInfoPtr& record) {
    const auto* instrument = dynamic_cast<const InstrumentInfo*>(record.get());
    const bool isHorn = instrument && instrument->type == WorldManager::InstrumentType::horns;
    // A null or non-instrument record counts as no horn, so entry 0 goes behind.
    const std::size_t behind = isHorn ? 1 : 0;
    if (behind < baseParts.size() && baseParts[behind]) baseParts[behind]->transform().SetAsFirstSibling();
    ToolTile::SetupCraftImage(record);
}

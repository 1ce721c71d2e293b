#pragma once
#include "crafting/tools/ToolTile.h"

// The instrument's tile: a horn is drawn behind the instrument's form, every other type in front,
// so the tile restores the order of its first two images for each record it shows.
class InstrumentTile : public ToolTile {
public:
    void SetupCraftImage(const CraftInfoPtr& record) override;
};

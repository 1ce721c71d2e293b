#pragma once
#include "core/world/WorldManager.h"
#include "crafting/tools/parts/ToolBasicPart.h"

class InstrumentSnapArea;

// A part of the instrument's type step: the shelf shows its plain picture; carried and in the
// slot it shows its real one, and a horn lies behind the instrument's form. Dropped in the slot it
// sets the type slot's instrument type.
class InstrumentPart : public ToolBasicPart {
public:
    WorldManager::InstrumentType musicSoundType = WorldManager::InstrumentType::horns;
    engine::SpritePtr dummySprite;
    engine::SpritePtr realSprite;
    engine::Ref<InstrumentSnapArea> scriptInstrumentSnapArea;

    static engine::FieldList<InstrumentPart> Fields();

protected:
    void OnEnable() override;
    void BeforeGhostMade() override;
    void PlaceIn(ToolPartSnapArea& slot) override;
    void AfterDrop() override;
};

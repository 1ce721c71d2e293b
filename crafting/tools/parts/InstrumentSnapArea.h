#pragma once
#include "core/world/WorldManager.h"
#include "crafting/tools/parts/ToolPartSnapArea.h"

// The instrument's type slot: it keeps the chosen type, and a horn shows behind the instrument's
// form (the slot's own image turns clear) while strings and rattles show in the slot.
class InstrumentSnapArea : public ToolPartSnapArea {
public:
    engine::Ref<engine::Image> hornBehindImage;
    WorldManager::InstrumentType instrumentType = WorldManager::InstrumentType::horns;

    static engine::FieldList<InstrumentSnapArea> Fields();

    void SetIntrumentType(WorldManager::InstrumentType type) { instrumentType = type; }
    void WhenPickedFromStage() override;
    void ClearTheStage() override;

protected:
    void ShowReplacement(const engine::SpritePtr& replacementSprite) override;
};

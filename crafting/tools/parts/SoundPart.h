#pragma once
#include <string>

#include "core/world/WorldManager.h"
#include "crafting/tools/parts/ToolBasicPart.h"

class InstrumentSnapArea;
class SoundSnapArea;

// A part of the instrument's sound step: while carried it plays its sound (the chosen type's
// event, clip by its sound order) at its place on the shelf, and fades it at the drop. Dropped in
// the slot it sets the sound slot's sound order.
class SoundPart : public ToolBasicPart {
public:
    WorldManager::SoundOrder musicSoundOrder = WorldManager::SoundOrder::first;
    engine::Ref<InstrumentSnapArea> scriptInstrumentSnapArea;
    engine::Ref<SoundSnapArea> scriptSoundSnapArea;

    static engine::FieldList<SoundPart> Fields();

protected:
    void OnEnable() override;
    void AfterGhostMade(engine::Object& ghost) override;
    void PlaceIn(ToolPartSnapArea& slot) override;
    void AfterDrop() override;

private:
    // The event started by this drag, so the drop fades what was started.
    std::string playingEvent_;
};

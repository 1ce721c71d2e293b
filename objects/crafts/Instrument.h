#pragma once
#include "objects/crafts/CraftedObject.h"

// A crafted instrument: a prop a character plays, which stays visible in the hands. Its record is
// an InstrumentInfo, which says its kind of sound and which of the kind's clips it plays.
class Instrument : public CraftedObject {
public:
    void Initialize() override;
    void SetCraft(CraftInfoPtr newCraft, CraftSpawnPoint* spawnPoint) { TakeCraft(std::move(newCraft), spawnPoint); }
    // Which clip of its kind's sound the instrument plays: the record's order, 0 to 4; 0, logged,
    // without an instrument record.
    int GetSoundIndex() const;
};

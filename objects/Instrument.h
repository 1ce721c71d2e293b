#pragma once
#include <memory>

#include "core/objects/MovableObject.h"

class CraftInfo;

// A crafted instrument: a prop a character plays, which stays visible in the hands.
class Instrument : public MovableObject {
public:
    // The record the instrument shows; an instrument's record is an InstrumentInfo.
    std::shared_ptr<CraftInfo> thisCraft;

    void Initialize() override;
    // Which clip of its kind's sound the instrument plays: the record's order, 0 to 4; 0, logged,
    // without an instrument record.
    int GetSoundIndex() const;
};

/*
 * Reads the sound index from the craft's record; a missing record and one of another kind both
 * give 0.
 */
#include "objects/crafts/Instrument.h"

#include "platform/log/Log.h"

void Instrument::Initialize() { SetHoldingPointToFirstStandingPoint(); }

int Instrument::GetSoundIndex() const {
    const auto* record = dynamic_cast<const InstrumentInfo*>(thisCraft().get());
    if (!record) {
        engine::Log::Error("Instrument without an instrument record: " + name());
        return 0;
    }
    return static_cast<int>(record->order);
}

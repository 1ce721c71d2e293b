/*
 * Takes the holding point from the first standing point at initialization.
 */
#include "objects/Instrument.h"

void Instrument::Initialize() { SetHoldingPointToFirstStandingPoint(); }

#pragma once
#include "core/objects/TuftkinHotSpot.h"
#include "platform/core/Ref.h"

class Bath;

// The place in the bath: tells the bath which character showers.
class BathHotSpot : public TuftkinHotSpot {
public:
    engine::Ref<Bath> scriptBath;

protected:
    void OnEnable() override;
    void WhenTuftkinIsPlaced() override;
    void WhenTuftkinIsRemoved() override;
};

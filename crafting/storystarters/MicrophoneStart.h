#pragma once
#include "crafting/storystarters/Storystarter.h"
#include "objects/crafts/PooledParts.h"

namespace engine {
class Transform;
}

class TuftkinHotSpot;

// The singing microphone on the stage: pooled "Horn" pictures on its stand. Once built its sing
// place takes singers; a new microphone first sends away the one singing at the old.
class MicrophoneStart : public Storystarter {
public:
    // Set in the scene: where the horns go.
    engine::Ref<engine::Transform> hornParentObject;

    static engine::FieldList<MicrophoneStart> Fields();

    void SetSpecificStorystarter(bool isAtLoadTime, bool isNewCraft) override;
    const PooledParts& horns() const { return horns_; }

protected:
    void OnEnable() override;
    void FreePropForNewBuild(MovableObject& prop) override;

private:
    PooledParts horns_{"Horn"};
    // The sing place on the prop, found when enabled.
    engine::Ref<TuftkinHotSpot> singHotSpot;
};
